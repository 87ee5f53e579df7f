#pragma once

#include <QString>

class TestServices;

// Ways the score file beside the program can be damaged, as testers found
// them. Links point at linkTarget (a file; for "Data link" its folder).
namespace ScoreDamage {

//   "no Data"       the Data folder is gone
//   "read-only"     the score file has no write permission
//   "folder"        a folder stands where the score file belongs
//   "link at file"  the score file is a symbolic link
//   "link at lock"  its lock is a symbolic link
//   "Data link"     the Data folder is a symbolic link
//   "killed"        an empty lock, an .rmlock and a temporary file, left by a kill
// False when the damage could not be made.
bool apply(const TestServices& t, const QString& damage, const QString& linkTarget);

} // namespace ScoreDamage
