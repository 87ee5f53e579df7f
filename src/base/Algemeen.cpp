/*
 * Defines the one player name shared program-wide, empty until assigned.
 */
#include "base/Algemeen.h"

namespace Algemeen {
QString strNaam;
}
