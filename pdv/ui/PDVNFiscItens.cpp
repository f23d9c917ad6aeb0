// The order screen's item parts beside the grid keys: F12's checks before the closing, the kits
// of the lines with their component dialog, the line's price check and the grade panel.
#include "PDVNFisc.h"

#include "pdv/EntradaItem.h"
#include "pdv/GradesPdv.h"
#include "pdv/KitsPdv.h"
#include "pdv/PrecosPdv.h"
#include "pdv/ValidaGrid.h"
#include "pdv/ui/PainelGrade.h"
#include "pdv/ui/ValidaComponentesKit.h"
#include "security/LiberaPedido.h"
#include "security/ui/InfSenha.h"
#include "security/ui/SenhaLib.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/MostraRecusa.h"

#include <QLineEdit>
#include <QTableWidget>

#include <algorithm>

namespace pdv {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

Decimal parametroDecimal(db::Conexao &cx, const char *tabela, const char *coluna)
{
    const db::Resultado r = cx.consultar(
        S("SELECT %1 AS V FROM %2").arg(QString::fromLatin1(coluna), QString::fromLatin1(tabela)));
    return r.vazio() ? Decimal() : r.primeira().decimal(u"V");
}

} // namespace

bool TFPDVNFisc::FTotaisLinhasConferem() const
{
    for (int r = 0; r < GridPDV->rowCount(); ++r) {
        const ItemPedido i = FLinhaDaGrade(r);
        if (i.codProd.isEmpty())
            continue;
        const QTableWidgetItem *total = GridPDV->item(r, ColTotal);
        if (!total || shell::FValorDigitado(total->text(), 2) != shell::FArredonda(2, i.total()))
            return false;
    }
    return true;
}

bool TFPDVNFisc::FChecaEncerramento()
{
    PedidoBalcao pedido = FPedidoDaTela();
    if (m_modelo.estado() == EstadoPedido::Consulta && m_pedido)
        pedido.estBaixado = m_pedido->estBaixado;
    DadosEstoquePdv dados(m_conexao, sessao().CodEmpresaAtual);
    const ConfigEstoquePdv config = FCarregaConfigEstoquePdv(m_conexao);
    ValidacaoGrid v(dados, config, pedido);
    PPreparaValidacao(v, pedido);
    // F12 of a consultation closes the order as an alteration.
    v.alteracao = m_modelo.estado() != EstadoPedido::Inclusao;
    // The price against the cost (FValidaPrecoGrid), a release of the line's price standing; a line
    // being keyed has PVerificaCusto with its release instead.
    const bool blVdPrCus = shell::FValorParametro(m_conexao, "PARAFAT", "BLVDPRCUS") == u"S";
    v.validaPrecoGrid = [this, &v, &pedido, blVdPrCus](int linha) -> shell::Recusa {
        if (!blVdPrCus)
            return {};
        const ItemPedido &i = pedido.itens[std::size_t(linha)];
        DadosEstoquePdv dados(m_conexao, sessao().CodEmpresaAtual);
        const std::optional<ProdutoEstoque> p = dados.produto(i.codProd);
        if (!p)
            return {};
        // The cost of the product whose stock the line lowers, through its conversion factor.
        const bool convertido = !p->codProdBaixa.isEmpty() && !p->fatorConvBaixa.zero();
        const QString codEstoque = convertido ? p->codProdBaixa : i.codProd;
        const QString grade = p->grade == 0 || p->grade == 2 ? S("0000") : i.textoGrade.left(4);
        const std::optional<LinhaCompProd> c = dados.compProd(codEstoque, grade);
        const ValidacaoPrecoGrid r =
            FValidaPrecoGrid(true, i.codProd, i.precoUnit.texto(2, QLatin1Char(',')),
                             c ? std::optional<Decimal>(c->precoCusto) : std::nullopt,
                             convertido ? p->fatorConvBaixa : Decimal(), p->multDivBaixa,
                             FChecaCustoLiberado(m_precosLiberados, i.codProd, grade, i.precoUnit), false);
        if (r.recusa.recusada()) {
            v.linhaFoco = linha;
            v.colunaFoco = ColPreco;
        }
        shell::Recusa recusa = r.recusa;
        recusa.campo = S("GridPDV");
        return recusa;
    };
    if (!shell::mostraRecusa(this, v.FValidaGrid(true, false))) {
        // The row of the checked order is the grid's row of the same product line.
        if (const int linha = FLinhaDaGradeDoItem(v.linhaFoco); linha >= 0)
            GridPDV->setCurrentCell(linha, v.colunaFoco >= 0 ? v.colunaFoco : ColQuantidade);
        GridPDV->setFocus();
        return false;
    }
    return FConfereTotaisEDesconto(pedido);
}

bool TFPDVNFisc::FConfereTotaisEDesconto(const PedidoBalcao &pedido)
{
    if (!FTotaisLinhasConferem())
        PRecalculaPrecosTela(false);
    std::vector<Decimal> totais;
    for (const ItemPedido &i : pedido.itens)
        totais.push_back(i.total());
    DescontoPedido d;
    d.descontoTipoVenda = FDescontoTipoVendaTela();
    d.percentual = m_descontoFrete.descontoPerc;
    d.valor = m_descontoFrete.descontoValor;
    d.descPromocaoOrc = vinculoOrcamento().descPromocaoOrc;
    LimiteDesconto limite;
    limite.percMaxDesc = parametroDecimal(m_conexao, "PARAFAT", "PERCMAXDESC");
    limite.alteraPdvImp = shell::FValorParametro(m_conexao, "PARAFAT", "ALTERAPDVIMP") == u"S";
    limite.naoInsereFrete = m_param.naoInsereFrete;
    const TratamentoDesconto t = FTrataDesconto(totais, d, vinculoOrcamento().pedidoDeOrcamento,
                                                m_descontoFrete.frete, m_contextoCodigo.taxaAumento, limite);
    if (t.pedeLiberacao) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, S("Atenção"), kDescontoAcimaMaximo);
        if (!m_senhasDesc) {
            m_senhasDesc = new seguranca::TFSenhasDesc(m_conexao, this);
            m_senhasDesc->MontaDados = [this](int codigo) {
                seguranca::DadosRequisicaoVenda dados = FDadosRequisicao(codigo);
                dados.valorDesconto = m_descontoFrete.descontoValor;
                dados.percDesconto = m_descontoFrete.descontoPerc;
                dados.percMaxDesc = parametroDecimal(m_conexao, "PARAFAT", "PERCMAXDESC");
                return seguranca::FMontaDadosRequisDesconto(dados);
            };
        }
        m_senhasDesc->DescontoLiberado = false;
        m_senhasDesc->exec();
        if (!m_senhasDesc->DescontoLiberado) {
            GridPDV->setFocus();
            return false;
        }
    }
    return true;
}

void TFPDVNFisc::PPreparaValidacaoItens(ValidacaoGrid &v, const PedidoBalcao &pedido)
{
    // A kit line whose components were not scanned as it needs opens the kit dialog first.
    v.confereComponentesKit = [this, &pedido](int linha) -> shell::Recusa {
        const ItemPedido &i = pedido.itens[std::size_t(linha)];
        if (!FConfereComponentesKit(m_conexao, i.codProd, i.quantidade, m_escaneados).recusada())
            return {};
        if (!FConfirmaComponentesKit(i))
            return shell::Recusa::semTexto(S("GridPDV"));
        return FConfereComponentesKit(m_conexao, i.codProd, i.quantidade, m_escaneados);
    };
}

void TFPDVNFisc::PCarregaKitDaLinha(const ItemPedido &item)
{
    if (item.codProd.isEmpty() || std::any_of(m_kits.begin(), m_kits.end(), [&](const KitPedido &k) {
            return k.codKit == item.codProd && !k.componentes.empty();
        }))
        return;
    PedidoBalcao p;
    p.kits = m_kits;
    OpcoesKit o;
    o.codEmpresa = sessao().CodEmpresaAtual;
    o.precoPorFilial = shell::FValorParametro(m_conexao, "PARAFAT", "PRECOPORFILIAL");
    o.precoKit = shell::FValorParametro(m_conexao, "PARAPDV", "PRECOKIT").toInt();
    if (shell::FValorParametro(m_conexao, "PARAPDV", "ALTERACOMPONENTESKIT") == u"S")
        o.servicos = servicosPdv().entrada;
    if (PCarregaComponentesKit(m_conexao, p, item.codProd, item.quantidade, o))
        m_kits = std::move(p.kits);
}

bool TFPDVNFisc::FConfirmaComponentesKit(const ItemPedido &item)
{
    return TFValidaComponentesKit::FValidaKit(
        m_conexao, m_escaneados, item.codProd, item.quantidade,
        [this]() -> std::optional<QString> {
            seguranca::TFSenhaLib senha(this);
            return senha.FDigitaSenha();
        },
        this);
}

bool TFPDVNFisc::PAbreGrade(int r)
{
    const EstadoPedido e = m_modelo.estado();
    if ((e != EstadoPedido::Inclusao && e != EstadoPedido::Alteracao) || r < 0 || r >= GridPDV->rowCount())
        return false;
    ItemPedido item = FLinhaDaGrade(r);
    if (item.codProd.isEmpty())
        return false;
    const std::optional<ProdutoPdv> p = consultaProdutos().porCodigo(item.codProd);
    if (!p)
        return false;
    // A line of a product with grades that got no grade yet shows only the code "0000".
    if (p->grade > 0 && item.textoGrade.trimmed() == u"0000")
        item.textoGrade.clear();
    QString mascQuant = shell::FValorParametro(m_conexao, "PARAFAT", "MASCQUANT");
    if (mascQuant.isEmpty())
        mascQuant = S("###,###,##0.000"); // the grid's own
    const ComboGrade c =
        PFormataComboGrade(m_conexao, sessao().CodEmpresaAtual, item.codProd, p->grade, item, mascQuant);
    if (!c.mostra) {
        PMostraLinha(r, item);
        return false;
    }
    if (!gbGrade) {
        gbGrade = new TFPainelGrade(m_conexao, this);
        connect(gbGrade, &QObject::destroyed, this, [this] { gbGrade = nullptr; });
    }
    gbGrade->confirma = [this, r](const QString &texto) { btOkGradeClick(r, texto); };
    gbGrade->cancela = [this, r] { btCancelGradeClick(r); };
    gbGrade->abre(sessao().CodEmpresaAtual, item.codProd, p->grade, c, mascQuant);
    return true;
}

void TFPDVNFisc::btCancelGradeClick(int r)
{
    if (gbGrade)
        gbGrade->fecha();
    GridPDV->setFocus();
    GridPDV->setCurrentCell(r, ColGrade);
}

void TFPDVNFisc::btOkGradeClick(int r, const QString &textoCombo)
{
    // The grade column's own step with the combo's text: the grade checked, the code run again,
    // the grade's price.
    ItemPedido item = FLinhaDaGrade(r);
    item.textoGrade = textoCombo;
    const PassoGrade p = PEnterGradeColuna(item);
    if (p.recusa.recusada() && p.coluna == ColGrade) {
        GridPDV->setItem(r, ColGrade, nullptr); // as a grade typed in the cell
        if (gbGrade)
            gbGrade->recusaGrade();
        return;
    }
    PMostraLinha(r, item);
    PAplicaDescontoFrete();
    if (gbGrade)
        gbGrade->fecha();
    GridPDV->setFocus();
    if (p.recusa.recusada()) {
        shell::mostraRecusa(this, p.recusa);
        GridPDV->setCurrentCell(r, ColCodigo);
        return;
    }
    // With the automatic inclusion the line ends as the code's Enter ends it.
    if (m_incluiProdAuto) {
        if (FValidaLinhaTela(r))
            PTerminaTela(r, true, true);
        return;
    }
    GridPDV->setCurrentCell(r, p.coluna);
}

} // namespace pdv
