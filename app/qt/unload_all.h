#pragma once
// Ends the program by closing every window it has loaded.

// Closes every loaded window, shown or hidden; a window whose close is already
// under way is left alone. With no window left the event loop ends.
void S_UnloadAll();
