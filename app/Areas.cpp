#include "Areas.h"
#include "FacesFatura.h"
#include "FacesPdv.h"

#include "billing/digitacao/ProjetoPedido.h"
#include "billing/digitacao/TiposVenda.h"
#include "clients/Registros.h"
#include "deliveries/Registros.h"
#include "prescriptions/Registros.h"
#include "products/Classificacao.h"
#include "purchases/entrada/ModelosNF.h"
#include "purchases/entrada/ProjetoEntrada.h"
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
    // The entry's project by the order entry's rule.
    compras::instalaLeituraProjeto([](db::Conexao &c, const QString &empresa, qint64 codigo) {
        std::optional<compras::ProjetoEntrada> p;
        if (const auto f = faturamento::FProjetoDaFilial(c, empresa, codigo))
            p = compras::ProjetoEntrada{f->nome, f->concluido};
        return p;
    });
}

} // namespace app
