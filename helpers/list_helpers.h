#pragma once
// The helper methods of cFunc for list box and grid reordering.

class ListHelpers {
 public:
};
