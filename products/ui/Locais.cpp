#include "Locais.h"

#include "products/Locais.h"

namespace produtos {

TCdLocProd::TCdLocProd(QWidget *parent) : TFrmCadastroBasico(&descricaoLocais(), parent) {}

} // namespace produtos
