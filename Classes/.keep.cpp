// Keeps the game library non-empty.
