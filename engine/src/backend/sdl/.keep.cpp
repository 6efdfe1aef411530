// Keeps the SDL backend library non-empty.
