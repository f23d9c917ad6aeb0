#include "Areas.h"
#include "FacesFatura.h"
#include "FacesPdv.h"

#include "billing/digitacao/ProjetoPedido.h"
#include "billing/digitacao/TiposVenda.h"
#include "clients/Creditos.h"
#include "clients/Registros.h"
#include "deliveries/Registros.h"
#include "fiscal/sintegra/ColetoresSaidas.h"
#include "prescriptions/Registros.h"
#include "products/Classificacao.h"
#include "purchases/entrada/DevolucaoEntrada.h"
#include "purchases/entrada/LotesItem.h"
#include "purchases/entrada/ModelosNF.h"
#include "purchases/entrada/PagarEntrada.h"
#include "purchases/entrada/ProjetoEntrada.h"
#include "purchases/importanfe/VinculosEntrada.h"
#include "registers/Cadastros.h"
#include "security/DescricaoUsuarios.h"
#include "station/Registros.h"
#include "stock/Registros.h"
#include "suppliers/Vendedores.h"

namespace app {

namespace {

class ProjetosDosPedidos : public compras::LeituraProjeto
{
public:
    std::optional<compras::ProjetoEntrada> FProjeto(db::Conexao &conexao, const QString &codEmpresa,
                                                    qint64 codProj) const override
    {
        if (const auto p = faturamento::FProjetoDaFilial(conexao, codEmpresa, codProj))
            return compras::ProjetoEntrada{p->nome, p->concluido};
        return std::nullopt;
    }
};

// A return's credit through the clients' one writer of CREDITOS.
class CreditosDosClientes : public compras::CreditosDevolucao
{
public:
    void PGravaCreditoDevolucao(db::Conexao &conexao, const shell::Sessao &sessao,
                                const compras::CreditoDevolucao &c) override
    {
        PExcluiCreditoDevolucao(conexao, sessao, c);
        clientes::Credito novo;
        novo.codEmpresa = c.codEmpresa;
        novo.tipoDocumento = QStringLiteral("99");
        novo.documento = c.documento;
        novo.codCliente = c.codCliente;
        novo.dataMovimento = c.data;
        novo.valorMovimento = c.valor;
        novo.usuAlteracao = sessao.UsuarioAtual;
        clientes::PIncluiCreditoGerado(conexao, novo);
    }
    void PExcluiCreditoDevolucao(db::Conexao &conexao, const shell::Sessao &sessao,
                                 const compras::CreditoDevolucao &chave) override
    {
        if (chave.codCliente.trimmed().isEmpty())
            return;
        for (const clientes::Credito &c :
             clientes::FLocalizaCreditos(conexao, chave.codCliente, QStringLiteral("99"), chave.documento,
                                         QStringLiteral("00000000"), QStringLiteral("0"), 0))
            if (c.codEmpresa.trimmed() == chave.codEmpresa)
                clientes::PExcluiCredito(conexao, sessao, c);
    }
};

} // namespace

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
    compras::instalaLeituraProjeto(std::make_unique<ProjetosDosPedidos>());
    // The entry's payables and cash, written through the registers' payables face.
    static compras::PagarEntrada pagarEntrada;
    compras::portasGravacao().pagar = &pagarEntrada;
    // The item save's consignment and the returns' receivables, credits through the clients' area.
    compras::instalaConsignacaoEntrada(std::make_unique<CreditosDosClientes>());
    // An entry's deletion undoes its import's record and its transfer claim.
    compras::instalaVinculosEntrada();
    // The entry item's lots (LOTES of movement "01").
    static compras::LotesEntradaBanco lotesEntrada;
    compras::portasGravacao().series = &lotesEntrada;
    // The monthly fiscal file's gatherers of outputs, fiscal printers, inventories and records 88.
    sintegra::PInstalaColetoresSaidas();
}

} // namespace app
