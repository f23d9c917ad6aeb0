#pragma once

// Company, fiscal, operation, partner and financial registers: the logic the forms call.
namespace cadastros {
}
