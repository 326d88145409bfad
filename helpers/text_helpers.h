#pragma once
// The helper methods of cFunc for text checks and cuts.

class TextHelpers {
 public:
};
