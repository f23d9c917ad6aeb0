#include "FacesPdv.h"

#include "billing/cancelamento/CancelamentoPdv.h"
#include "deliveries/Entregas.h"
#include "deliveries/FuncoesEntrega.h"
#include "pdv/ReceitasPedido.h"
#include "pdv/encerramento/ServicoEncerramento.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"

namespace app {

namespace {

class EntregasPedido : public pdv::IEntregasPedido
{
public:
    bool usaControleEntrega(db::Conexao &conexao) override { return entregas::FUsaControleEntrega(conexao); }
    shell::Recusa excluiEntrega(const db::EscopoTransacao &escopo, const QString &documento,
                                const QString &tipo, const QString &codEmpresa) override
    {
        return entregas::FExcluiEntrega(escopo.conexao(), documento, tipo, codEmpresa);
    }
    std::int64_t idEntregaC(db::Conexao &conexao, const QString &codEmpresa, const QString &tipo,
                            const QString &documento) override
    {
        return entregas::FIdEntregaC(conexao, documento, tipo, codEmpresa);
    }
    void gravaPlano(const db::EscopoTransacao &escopo, const shell::Sessao &sessao,
                    const pdv::GravacaoEntregaPdv &g) override
    {
        db::Conexao &c = escopo.conexao();
        entregas::TDefineEntrega &plano = planoEntregaPdv();
        const bool importa = !g.codOrcamento.isEmpty() && entregas::FImportaEntregaOrc(c);
        plano.PCarregaEntrega(c, dadosEntrega(g.dados), importa ? g.codOrcamento : QString(),
                              importa ? g.codEmpresaOrcamento : QString(), sessao.dataMovimento());
        plano.FreteTotal = g.freteTotal;
        if (!g.codOrcamento.isEmpty())
            if (const shell::Recusa r =
                    entregas::FExcluiEntrega(c, g.codOrcamento, QStringLiteral("99"), g.codEmpresaOrcamento))
                throw shell::ErroNegocio(r.texto);
        plano.PGravaPlanoEntrega(c);
        if (g.faturado)
            entregas::PLiberaEntrega(c, sessao, g.dados.codEmpresa, g.dados.documento, pdv::kTipoPedidoPdv);
    }
    QString imprimeEntregaFinalPdv(db::Conexao &conexao) override
    {
        return entregas::PParamImprimeEntregaFinalPDV(conexao);
    }
    void descartaPlano() override { planoEntregaPdv() = {}; }
    void incluiItemTroca(const db::EscopoTransacao &escopo, const QString &codPedidoVenda,
                         const QString &codProd, const Decimal &quantidade,
                         const QString &codEmpresa) override
    {
        const std::int64_t id =
            entregas::FIdEntregaC(escopo.conexao(), codPedidoVenda, QStringLiteral("55"), codEmpresa);
        if (id != 0)
            entregas::PIncluiItemTrocaEntrega(escopo.conexao(), id, codProd, quantidade, codEmpresa);
    }
};

class ReceitasPedido : public pdv::IReceitasPedido
{
public:
    bool receitaObrigatoria(db::Conexao &conexao, const QString &codProd) override
    {
        return receitas::FReceitaObrigatoria(conexao, codProd);
    }
    int contaReceitas(const QString &codProd, const QString &codGrade) override
    {
        return receitas::FContaReceitasProduto(receitasPdv().lista, codProd, codGrade);
    }
    void removeProduto(const QString &codProd, const QString &codGrade) override
    {
        ReceitasPdv &r = receitasPdv();
        receitas::PRemoveProdutoReceitas(r.lista, codProd, codGrade, r.excluidas);
    }
    void carregaPedido(db::Conexao &conexao, const QString &codPedido, const QString &codEmpresa) override
    {
        ReceitasPdv &r = receitasPdv();
        r.lista = {};
        r.excluidas = {};
        if (!codPedido.trimmed().isEmpty())
            r.lista.PCarregaReceitasPedido(conexao, codPedido, pdv::kTipoPedidoPdv, codEmpresa);
    }
    std::optional<QDate> previsaoEntrega() override
    {
        const ReceitasPdv &r = receitasPdv();
        if (r.lista.vazia())
            return std::nullopt;
        return r.lista.DataPrevistaEntrega;
    }
    void grava(const db::EscopoTransacao &escopo, const QString &codPedido,
               const QString &codEmpresa) override
    {
        ReceitasPdv &r = receitasPdv();
        if (!r.lista.vazia())
            receitas::PGravaReceitas(escopo.conexao(), r.lista, codPedido, codEmpresa, pdv::kTipoPedidoPdv);
        r.excluidas.PExcluiReceitas(escopo.conexao());
    }
    void gravado() override { receitasPdv().excluidas.PEsvazia(); }
};

} // namespace

entregas::TDadosEntrega dadosEntrega(const pdv::DadosEntregaPdv &d)
{
    entregas::TDadosEntrega e;
    e.Documento = d.documento;
    e.Tipo = d.tipo;
    e.CodEmpresa = d.codEmpresa;
    e.CodCliente = d.codCliente;
    e.MascaraQuantidade = d.mascaraQuantidade;
    e.DataEntrega = d.dataEntrega;
    e.DataEntregaInicial = d.dataEntrega;
    e.CodOrcamento = d.codOrcamento;
    e.ModoPedido = d.modoPedido;
    for (const pdv::ProdutoEntregaPdv &p : d.produtos)
        e.Produtos.FAdiciona({p.codProd, p.descricao, p.quantidade});
    return e;
}

entregas::TDefineEntrega &planoEntregaPdv()
{
    static entregas::TDefineEntrega plano;
    return plano;
}

ReceitasPdv &receitasPdv()
{
    static ReceitasPdv r;
    return r;
}

void instalaFacesPdv()
{
    static EntregasPedido entregas;
    static ReceitasPedido receitas;
    static faturamento::CancelamentoPdv cancelamento([] { return shell::sessaoAtual(); });
    pdv::entregasPedido() = &entregas;
    pdv::receitasPedido() = &receitas;
    pdv::cancelamentoInstalado() = &cancelamento;
}

} // namespace app
