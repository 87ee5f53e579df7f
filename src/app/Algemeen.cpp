/*
 * Gives the player's name its single storage, empty until assigned.
 */
#include "app/Algemeen.h"

namespace Algemeen {
QString strNaam;
}
