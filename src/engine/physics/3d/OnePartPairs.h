#pragma once

// Two bodies of one part each, as BodySolver.cpp hands them to Bullet: both are compound shapes, and Bullet's general
// way of meeting two compounds searches trees of their children, makes and frees buffers, and places and bounds each
// child twice for every pair in every step. This way meets the two children once, in the same order and with the same
// tests, and so finds the same points to the bit. A pair in which either body has more parts goes the general way.

#include <memory>

struct btCollisionAlgorithmCreateFunc;

// Hands pairs with more parts to `general`, which must outlive it.
std::unique_ptr<btCollisionAlgorithmCreateFunc> MakeOnePartPairs(btCollisionAlgorithmCreateFunc& general);
