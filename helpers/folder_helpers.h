#pragma once
// The helper methods of cFunc for folder scans.

class FolderHelpers {
 public:
};
