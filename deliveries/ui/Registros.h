#pragma once

// Deliveries: the delivery plan, its statuses and tickets, the cost-centre apportionment: the forms of this
// area.
namespace entregas {

// Puts the forms of this area in the main window's menu table; called once at start.
void instalaFormsEntregas();

} // namespace entregas
