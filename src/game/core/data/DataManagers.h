#pragma once

// The data managers that keep what they read from the saved data.
namespace DataManagers {

// Makes each that exists read the store again, after the store was replaced under the running game.
void ReadAfresh();

}  // namespace DataManagers
