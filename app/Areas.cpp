#include "Areas.h"
#include "FacesFatura.h"
#include "FacesPdv.h"

#include "billing/digitacao/TiposVenda.h"
#include "clients/Registros.h"
#include "deliveries/Registros.h"
#include "prescriptions/Registros.h"
#include "products/Classificacao.h"
#include "purchases/entrada/ModelosNF.h"
#include "registers/Cadastros.h"
#include "security/DescricaoUsuarios.h"
#include "station/Registros.h"
#include "stock/Registros.h"
#include "suppliers/Vendedores.h"

namespace app {

void registraAreas()
{
    instalaFacesPdv();
    instalaFacesFatura();
    cadastros::registraCadastros();
    seguranca::registraCadastros();
    produtos::registraCadastros();
    clientes::registraCadastros();
    fornecedores::registraCadastros();
    estoque::registraCadastros();
    posto::registraCadastros();
    entregas::registraCadastros();
    receitas::registraCadastros();
    faturamento::registraCadastros();
    compras::registraCadastros();
}

} // namespace app
