#pragma once

// Every area's forms put on the main menu, in the order the program installs them: the program
// calls it once its main window exists, and the walk over the menu calls it to open what a user
// can open.
namespace app {

void instalaForms();

} // namespace app
