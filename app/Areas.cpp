#include "Areas.h"

#include "clients/Registros.h"
#include "deliveries/DefineEntrega.h"
#include "deliveries/Entregas.h"
#include "deliveries/FuncoesEntrega.h"
#include "deliveries/Registros.h"
#include "pdv/EntregasPedido.h"
#include "prescriptions/Registros.h"
#include "products/Classificacao.h"
#include "registers/Cadastros.h"
#include "security/DescricaoUsuarios.h"
#include "station/Registros.h"
#include "stock/Registros.h"
#include "suppliers/Vendedores.h"

namespace app {

namespace {

// The counter's face of the delivery plans.
class EntregasPedido : public pdv::IEntregasPedido
{
public:
    bool usaControleEntrega(db::Conexao &conexao) override { return entregas::FUsaControleEntrega(conexao); }
    shell::Recusa excluiEntrega(const pdv::EscopoTransacao &escopo, const QString &documento,
                                const QString &tipo, const QString &codEmpresa) override
    {
        return entregas::FExcluiEntrega(escopo.conexao(), documento, tipo, codEmpresa);
    }
    void incluiItemTroca(const pdv::EscopoTransacao &escopo, const QString &codPedidoVenda,
                         const QString &codProd, const Decimal &quantidade,
                         const QString &codEmpresa) override
    {
        const std::int64_t id =
            entregas::FIdEntregaC(escopo.conexao(), codPedidoVenda, QStringLiteral("55"), codEmpresa);
        if (id != 0)
            entregas::PIncluiItemTrocaEntrega(escopo.conexao(), id, codProd, quantidade, codEmpresa);
    }
};

} // namespace

void registraAreas()
{
    static EntregasPedido entregasPedido;
    pdv::entregasPedido() = &entregasPedido;
    cadastros::registraCadastros();
    seguranca::registraCadastros();
    produtos::registraCadastros();
    clientes::registraCadastros();
    fornecedores::registraCadastros();
    estoque::registraCadastros();
    posto::registraCadastros();
    entregas::registraCadastros();
    receitas::registraCadastros();
}

} // namespace app
