// Lists the files of one folder whose names match a wildcard ("*.mod"), in the order the system returns them.
#pragma once
#include <string>
#include <vector>

// pattern is "folder/wildcard"; the result holds file names without the folder. Folders are not listed.
std::vector<std::string> platformFindFiles(const char* pattern);
