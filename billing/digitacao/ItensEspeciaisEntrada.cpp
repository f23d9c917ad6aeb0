#include "ItensEspeciaisEntrada.h"

#include "billing/digitacao/DevolucoesEntrada.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/texto/Funcoes.h"

#include <algorithm>

namespace faturamento {

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

} // namespace

ItensEspeciaisEntrada::ItensEspeciaisEntrada(ItensEntrada &itens) : m_itens(&itens) {}

Decimal ItensEspeciaisEntrada::quantidade() const
{
    return shell::FValorDigitado(m_itens->item.quantidade.texto, e().parametros().decimaisQuantidade);
}

bool ItensEspeciaisEntrada::operacaoSim(const char *coluna) const
{
    return e().operacao && e().operacao->sim(coluna);
}

bool ItensEspeciaisEntrada::produtoSim(const char *coluna) const
{
    const std::optional<db::Linha> &p = m_itens->produto();
    return p && p->temColuna(QString::fromLatin1(coluna)) &&
           p->texto(QString::fromLatin1(coluna)).trimmed() == QLatin1String("S");
}

ItemSerial ItensEspeciaisEntrada::itemSerial(const QString &codProd) const
{
    const DigitacaoPedido &en = e();
    ItemSerial i;
    i.codEmpresa = en.sessao().CodEmpresaAtual;
    i.codPedido = en.PedidoC().codPedido;
    i.codProd = codProd;
    i.codCliente = en.cab.cliente.texto.trimmed();
    i.codFornecCliente = en.CodFornecCliente.trimmed();
    i.codPedidoDevol = en.cab.codPedidoDevol.texto.trimmed();
    i.tpOperacao = en.TipoOperacaoAtual;
    i.devVenda = operacaoSim("DEVVENDA");
    i.controleSerie = en.parametros().controleSerie;
    i.tipo = FTipoItemSerial(i.controleSerie, operacaoSim("ATUALEST"), produtoSim("CONTROLESERIE"),
                             i.tpOperacao, i.devVenda);
    i.quantidade = quantidade();
    i.precoNf = shell::FValorDigitado(m_itens->item.precoNf.texto, en.parametros().decimaisPreco);
    i.dataMov = QDate::fromString(en.sessao().DataMovAtual, QStringLiteral("dd/MM/yyyy"));
    return i;
}

SeriaisEscolhidos ItensEspeciaisEntrada::seriais(const QString &codProd)
{
    if (m_produtoSeriais != codProd) {
        // A stored item keeps its serials until the dialogs change them; a new one starts with none.
        m_produtoSeriais = codProd;
        m_seriais.reset();
        if (e().opcaoItem == shell::ModoTela::Alteracao) {
            const ItemSerial i = itemSerial(codProd);
            if (i.tipo != TipoItemSerial::Nenhum)
                m_seriais = PCarregaSeriaisItem(e().conexao(), i);
        }
    }
    return m_seriais;
}

void ItensEspeciaisEntrada::defineSeriais(const QString &codProd,
                                          std::vector<estoque::SerialGarantia> seriais)
{
    m_produtoSeriais = codProd;
    m_seriais = std::move(seriais);
}

shell::Recusa ItensEspeciaisEntrada::FConfereSeriaisDevolucao(const QString &codProd)
{
    return faturamento::FConfereSeriaisDevolucao(e().conexao(), itemSerial(codProd), seriais(codProd));
}

shell::Recusa ItensEspeciaisEntrada::FConfereSeriaisReservados(const QString &codProd)
{
    return faturamento::FConfereSeriaisReservados(e().conexao(), itemSerial(codProd), seriais(codProd));
}

ResultadoDevolucao ItensEspeciaisEntrada::FValidaItemDevolucao(const QString &codProd,
                                                               const QString &codGrade)
{
    ItemDevolucaoCompra item;
    item.codProd = codProd;
    item.descricao = m_itens->item.mostraProduto.texto.trimmed();
    item.codGrade = codGrade;
    item.unidade = m_itens->item.unidade.texto.trimmed();
    if (const std::optional<db::Linha> &p = m_itens->produto(); p && p->temColuna(u"GRADE"))
        item.gradeProduto = int(p->inteiro(u"GRADE"));
    item.quantidade = quantidade();
    if (e().opcaoItem == shell::ModoTela::Alteracao)
        if (const db::Linha *l = m_itens->linhaAtual())
            item.quantidadeAnterior = l->decimal(u"QUANTIDADE");
    ResultadoDevolucao r = faturamento::FValidaItemDevolucao(e(), item);
    if (r.quantidade)
        m_itens->item.quantidade.texto =
            shell::FFormataNumero(QStringLiteral("###,##0.00"), *r.quantidade).trimmed();
    return r;
}

void ItensEspeciaisEntrada::PGravaSeriaisItem(db::Conexao &c, const QString &codProd)
{
    faturamento::PGravaSeriaisItem(c, itemSerial(codProd), seriais(codProd));
}

void ItensEspeciaisEntrada::PGravaLotes(db::Conexao &c, const QString &codProd, const QString &)
{
    std::vector<estoque::LinhaLoteTmp> lotes = e().MvLotesTmp();
    lotes.erase(
        std::remove_if(lotes.begin(), lotes.end(),
                       [&](const estoque::LinhaLoteTmp &l) { return l.codProd.trimmed() != codProd; }),
        lotes.end());
    if (lotes.empty())
        return; // no lot chosen for this item now: the stored ones stay
    if (const shell::Recusa r = FVerificaLote(lotes, quantidade()); r.recusada())
        throw shell::ErroNegocio(r.texto);
    const estoque::PedidoEntrada p = e().PedidoC();
    faturamento::PGravaLotes(c, p.codEmpresa, tipoMovDocumento(), p.codPedido, codProd, lotes);
}

ItemConsignacao ItensEspeciaisEntrada::itemConsignacao() const
{
    const DigitacaoPedido &en = e();
    ItemConsignacao i;
    i.codEmpresa = en.sessao().CodEmpresaAtual;
    i.codCliente = en.cab.cliente.texto.trimmed();
    i.codFornecCliente = en.CodFornecCliente.trimmed();
    i.devConsigNaoVend = operacaoSim("DEVCONSIGNAOVEND");
    i.codProd = codProd();
    i.codGrade = m_itens->item.codGrade.left(4);
    i.codPedidoDevol = en.cab.codPedidoDevol.texto.trimmed();
    i.quantidade = quantidade();
    const estoque::PedidoEntrada p = en.PedidoC();
    i.codEmpresaPedido = p.codEmpresa;
    i.codPedido = p.codPedido;
    i.tipoMov = en.TipoMovDocumento;
    return i;
}

std::optional<Decimal> ItensEspeciaisEntrada::FSaldoConsignado(const QString &codProd,
                                                               const QString &codGrade)
{
    if (!operacaoSim("FATURAMENTOCONSIGNACAO") && !operacaoSim("DEVCONSIG") &&
        !operacaoSim("DEVCONSIGNAOVEND"))
        return std::nullopt;
    ItemConsignacao i = itemConsignacao();
    i.codProd = codProd;
    i.codGrade = codGrade;
    return faturamento::FSaldoConsignado(e().conexao(), i);
}

void ItensEspeciaisEntrada::PGravaComponentesKit(db::Conexao &c, const QString &codProd, bool regrava)
{
    if (!e().parametros().usaKit || !FEhKit(c, codProd))
        return;
    const estoque::PedidoEntrada p = e().PedidoC();
    GravacaoKit g;
    g.codEmpresa = p.codEmpresa;
    g.tipoPedido = kTipoPedidoNF;
    g.codPedido = p.codPedido;
    g.codKit = codProd;
    g.quantidade = quantidade();
    g.alteraComponentes = shell::FParametroSim(c, "PARANF", "ALTERACOMPONENTESKIT");
    g.preco =
        PrecoKit{p.codEmpresa, shell::FValorParametro(c, "PARAFAT", "PRECOPORFILIAL"), FModoPrecoKit(c)};
    if (!regrava) {
        faturamento::PGravaComponentesKit(c, m_kits.get(), g);
        return;
    }
    if (!m_kits || m_kits->FIndiceKit(codProd) < 0) {
        // The kit as sold holds the whole item's quantities: back to one kit's before they are
        // multiplied again.
        PCarregaKitItem(c, m_kits, p.codEmpresa, p.codPedido, codProd);
        const db::Linha *l = m_itens->linhaAtual();
        const Decimal antes = l ? l->decimal(u"QUANTIDADE") : Decimal();
        if (m_kits && antes.sinal() > 0)
            if (estoque::TComponentesKit *lista = m_kits->FRetornaKit(0)->FRetornaComponentes())
                for (int i = 0; i < lista->quantidade(); ++i)
                    lista->item(i)->PAtribuiQuantidade(lista->item(i)->FRetornaQuantidade() / antes);
    }
    PRegravaComponentesKit(c, m_kits.get(), g);
}

AberturaSerie ItensEspeciaisEntrada::FAberturaSerie() const
{
    return faturamento::FAberturaSerie(itemSerial(codProd()), operacaoSim("ATUALEST"),
                                       produtoSim("CONTROLESERIE"), e().cab.tipoPedidoDevol.texto.left(2));
}

shell::Recusa ItensEspeciaisEntrada::FAberturaReserva(int &q) const
{
    q = int(quantidade().parteInteira());
    if (!produtoSim("CONTROLESERIE"))
        return shell::Recusa::de(S("O produto atual não possui controle de série!"), {},
                                 shell::TipoMensagem::Informacao);
    return {};
}

AberturaLote ItensEspeciaisEntrada::FAberturaLote()
{
    const DigitacaoPedido &en = e();
    BotaoLote b;
    b.tpOperacaoA = en.TipoOperacaoAtual == QLatin1String("A");
    b.consignacao =
        operacaoSim("DEVCONSIG") || operacaoSim("FATURAMENTOCONSIGNACAO") || operacaoSim("DEVCONSIGNAOVEND");
    b.codFornecCliente = en.CodFornecCliente;
    // The preselection runs for a new item only.
    b.confLoteSaida = en.opcaoItem == shell::ModoTela::Inclusao ? en.parametros().confLoteSaida : 1;
    const estoque::PedidoEntrada p = en.PedidoC();
    b.preenchimento.codEmpresa = p.codEmpresa;
    b.preenchimento.tipoMov = en.TipoMovDocumento;
    b.preenchimento.codPedido = p.codPedido;
    b.preenchimento.codProd = codProd();
    b.preenchimento.quantidade = quantidade();
    b.preenchimento.atualEst = operacaoSim("ATUALEST");
    b.preenchimento.avisaNaoExisteLote = en.parametros().avisaNaoExisteLote;
    b.preenchimento.mascQuant = en.parametros().mascQuant;
    AberturaLote a = faturamento::FAberturaLote(e().conexao(), b);
    if (a.preencheu)
        e().defineLotesPesquisa(a.oferecidos);
    return a;
}

std::vector<estoque::LinhaLoteTmp> ItensEspeciaisEntrada::lotesDoItem()
{
    std::vector<estoque::LinhaLoteTmp> lotes = e().MvLotesTmp();
    const QString cod = codProd();
    lotes.erase(std::remove_if(lotes.begin(), lotes.end(),
                               [&](const estoque::LinhaLoteTmp &l) { return l.codProd.trimmed() != cod; }),
                lotes.end());
    if (lotes.empty() && e().opcaoItem != shell::ModoTela::Inclusao) {
        const estoque::PedidoEntrada p = e().PedidoC();
        lotes = PMostraLotes(e().conexao(), p.codEmpresa, e().TipoMovDocumento, p.codPedido, cod);
    }
    return lotes;
}

bool ItensEspeciaisEntrada::PMontaKit(const EditorKit &editor)
{
    if (!e().parametros().usaKit)
        return false;
    if (!m_kits)
        m_kits = std::make_unique<estoque::TColecaoKit>();
    db::Conexao &c = e().conexao();
    const estoque::PedidoEntrada p = e().PedidoC();
    // A stored item's kit starts as it was sold.
    if (e().opcaoItem == shell::ModoTela::Alteracao && m_kits->FIndiceKit(codProd()) < 0)
        PCarregaKitItem(c, m_kits, p.codEmpresa, p.codPedido, codProd());
    ItemKit item{p.codEmpresa, p.codPedido, codProd(), e().opcaoItem, Decimal()};
    if (const db::Linha *l = m_itens->linhaAtual(); l && e().opcaoItem == shell::ModoTela::Alteracao)
        item.quantidadeGravada = l->decimal(u"QUANTIDADE");
    const PrecoKit preco{p.codEmpresa, shell::FValorParametro(c, "PARAFAT", "PRECOPORFILIAL"),
                         FModoPrecoKit(c)};
    return PMontaKitItem(c, *m_kits, item, preco, editor);
}

std::optional<Decimal> ItensEspeciaisEntrada::FEstoqueKit()
{
    return faturamento::FEstoqueKit(e().conexao(), m_kits.get(), codProd(), e().sessao().CodEmpresaAtual);
}

} // namespace faturamento
