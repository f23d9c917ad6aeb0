#include "Locais.h"

#include "products/Locais.h"

namespace produtos {

QPointer<TCdLocProd> CdLocProd;

TCdLocProd::TCdLocProd(QWidget *parent) : TFrmCadastroBasico(&descricaoLocais(), parent) {}

} // namespace produtos
