#include "ItensEntrada.h"

#include "billing/digitacao/CabecalhoEntrada.h"
#include "billing/digitacao/KitsEntrada.h"
#include "billing/digitacao/LotesEntrada.h"
#include "billing/digitacao/MensagensEntrada.h"
#include "billing/digitacao/MensagensItens.h"
#include "billing/digitacao/SeriaisEntrada.h"
#include "billing/regras/CargaImpostosItem.h"
#include "billing/regras/CargaPrecoPadrao.h"
#include "billing/regras/CfopTratamento.h"
#include "billing/regras/ChecagensItem.h"
#include "billing/regras/EstoqueEntrada.h"
#include "billing/regras/ImpostosItem.h"
#include "billing/regras/LeiturasEntrada.h"
#include "billing/regras/RegrasItem.h"
#include "orders/Pedidos.h"
#include "pdv/GravaPedido.h"
#include "products/GradesEntrada.h"
#include "products/LocalizaPorChave.h"
#include "products/Produto.h"
#include "registers/AcessoCadastros.h"
#include "security/SenhaLiberacao.h"
#include "shell/db/EscopoTransacao.h"
#include "shell/db/TextosGravados.h"
#include "shell/db/TextosLinha.h"
#include "shell/db/Transacoes.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/estoque/MvGeral.h"
#include "shell/financeiro/Auditoria.h"
#include "shell/financeiro/Integracao.h"
#include "shell/inicio/Sondas.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"
#include "shell/texto/Validacao.h"
#include "suppliers/AcessoFornecedor.h"

#include <QDate>
#include <QHash>

#include <algorithm>

namespace faturamento {

using shell::ModoTela;
using shell::Recusa;

namespace {

QString p(const char *nome)
{
    return QString::fromLatin1(nome);
}

// One row of a single-row settings table, every column as text; empty when the table is missing.
QHash<QString, QString> linhaParametros(db::Conexao &c, const QString &tabela)
{
    QHash<QString, QString> r;
    if (!shell::FExisteTabela(c, tabela))
        return r;
    const db::Resultado q = c.consultar(QStringLiteral("SELECT FIRST 1 * FROM ") + tabela);
    if (q.vazio())
        return r;
    return db::textosDaLinha(q.primeira());
}

QString textoLinha(const db::Linha &l, const char *coluna)
{
    const QString c = QString::fromLatin1(coluna);
    return l.temColuna(c) ? l.texto(c).trimmed() : QString();
}

Decimal decimalLinha(const db::Linha &l, const char *coluna)
{
    const QString c = QString::fromLatin1(coluna);
    return l.temColuna(c) && !l.nulo(c) ? l.decimal(c) : Decimal();
}

// What PEDIDOI keeps of the quantity or the price (the column's room, named by the field), and the
// item's total the database multiplies out of both; checked before any sum is made of them.
// The refusal names the field it clears (Quantidade or PrecoNf); `doPreco` says which field is left.
Recusa faixaGravada(db::Conexao &c, const QString &quantidade, const QString &preco, bool doPreco)
{
    const auto q = shell::FLeNumeroDigitado(quantidade), pr = shell::FLeNumeroDigitado(preco);
    const auto colunas = shell::FCapacidadesNumericas(c, QStringLiteral("PEDIDOI"));
    const struct
    {
        const std::optional<Decimal> &valor;
        const char *coluna, *rotulo, *campo;
    } campos[] = {{q, "QUANTIDADE", "Quantidade", "Quantidade"},
                  {pr, "PRECOUNIT", "Preço unitário", "PrecoNf"}};
    for (const auto &f : campos) {
        const auto coluna = colunas.find(QString::fromLatin1(f.coluna));
        if (f.valor && coluna != colunas.end())
            if (const QString erro =
                    shell::FRecusaValorForaDoCampo(*f.valor, coluna->second, QString::fromUtf8(f.rotulo));
                !erro.isEmpty())
                return Recusa::de(erro, QString::fromLatin1(f.campo)).limpando();
    }
    // Two NUMERIC(18,4) multiply into NUMERIC(18,8): its room bounds the item's total.
    if (q && pr)
        if (const QString erro = shell::FRecusaValorForaDoCampo(
                shell::FArredonda(4, *q) * shell::FArredonda(4, *pr), shell::FCapacidadeColuna(18, 8, 8),
                QStringLiteral("Total do item"));
            !erro.isEmpty())
            return Recusa::de(erro, doPreco ? QStringLiteral("PrecoNf") : QStringLiteral("Quantidade"))
                .limpando();
    return {};
}

ResultadoItem deRecusa(const Recusa &r, const QString &proximo = {})
{
    ResultadoItem x;
    static_cast<Recusa &>(x) = r;
    if (x.aceita())
        x.proximo = proximo;
    return x;
}

} // namespace

QString FTextoNumero(const Decimal &valor, int decimais)
{
    return shell::FFormataNumero(QStringLiteral("##########0.") + QString(std::max(decimais, 1), u'0'),
                                 shell::FArredonda(decimais, valor))
        .trimmed();
}

Decimal FNumeroCampo(const CampoNf &campo)
{
    return shell::FLeNumeroDigitado(campo.texto).value_or(Decimal());
}

QString FCodigoAvulso(const QString &texto)
{
    const QString t = texto.trimmed().toUpper();
    if (t.isEmpty() || (t[0] != u'P' && t[0] != u'S'))
        return {};
    const QString resto = t.mid(1).trimmed();
    for (QChar ch : resto)
        if (!ch.isDigit())
            return {};
    return t.left(1) + shell::FZeroEsquerda(resto.left(5), 5);
}

Decimal FQuantidadeMedidas(const MedidasItem &m)
{
    return m.numPecas * m.comprimento * m.expessura * (m.comLargura ? m.largura : Decimal(1));
}

Recusa FValidaMedida(const MedidasItem &m, CampoMedida campo)
{
    struct Regra
    {
        CampoMedida campo;
        const char *nome, *texto;
        Decimal MedidasItem::*valor;
    };
    static const Regra regras[] = {
        {CampoMedida::NumPecas, "NumPecas", "Informe o número de peças do produto!", &MedidasItem::numPecas},
        {CampoMedida::Comprimento, "Comprimento", "Informe o comprimento do produto!",
         &MedidasItem::comprimento},
        {CampoMedida::Largura, "Largura", "Informe a largura do produto!", &MedidasItem::largura},
        {CampoMedida::Expessura, "Expessura", "Informe a expessura do produto!", &MedidasItem::expessura},
    };
    for (const Regra &r : regras) {
        if (r.campo != campo)
            continue;
        if (campo == CampoMedida::Largura && !m.comLargura)
            return {};
        if ((m.*r.valor).zero()) {
            Recusa x = Recusa::de(QString::fromUtf8(r.texto), QString::fromLatin1(r.nome));
            x.tipo = shell::TipoMensagem::Informacao;
            return x;
        }
        MedidasItem digitadas = m;
        // A field not typed yet does not count in the running product.
        for (Decimal *v :
             {&digitadas.numPecas, &digitadas.comprimento, &digitadas.expessura, &digitadas.largura})
            if (v->zero())
                *v = Decimal(1);
        if (FQuantidadeMedidas(digitadas) > Decimal::doTexto(u"999999.999"))
            return Recusa::de(QString::fromUtf8("A quantidade ultrapassou o valor máximo de 999.999,999!"),
                              QString::fromLatin1(r.nome))
                .limpando();
    }
    return {};
}

Recusa FValidaMedidas(const MedidasItem &m)
{
    for (CampoMedida c :
         {CampoMedida::NumPecas, CampoMedida::Comprimento, CampoMedida::Largura, CampoMedida::Expessura})
        if (Recusa r = FValidaMedida(m, c); r.recusada())
            return r;
    return {};
}

ItensEntrada::ItensEntrada(DigitacaoPedido &entrada) : m_e(&entrada) {}

PortaItensEspeciais &ItensEntrada::portas()
{
    return especiais ? *especiais : m_semPortas;
}

const db::Linha *ItensEntrada::linhaAtual() const
{
    return m_atual >= 0 && m_atual < int(m_linhas.size()) ? &m_linhas[std::size_t(m_atual)] : nullptr;
}

bool ItensEntrada::pedidoCarregado() const
{
    return !m_e->cab.pedido.vazio();
}

bool ItensEntrada::controlaLote() const
{
    const ParametrosEntrada &pa = m_e->parametros();
    return FItemControlaLote(pa.controleLote, pa.baixarLoteNaVenda,
                             colunaProduto("CONTROLELOTE") == QLatin1String("S"), operacaoSim("ATUALEST"));
}

bool ItensEntrada::operacaoSim(const char *coluna) const
{
    return m_e->operacao && m_e->operacao->sim(coluna);
}

bool ItensEntrada::somenteImportacao() const
{
    return operacaoSim("SOMENTEIMPORTACAO");
}

QString ItensEntrada::colunaProduto(const char *coluna) const
{
    return m_produto ? textoLinha(*m_produto, coluna) : QString();
}

bool ItensEntrada::controleSerieProduto() const
{
    return m_e->parametros().controleSerie && colunaProduto("CONTROLESERIE") == QLatin1String("S") &&
           operacaoSim("ATUALEST");
}

void ItensEntrada::PAbreItens(const QString &codProd, const QString &codGrade)
{
    m_linhas.clear();
    m_atual = -1;
    if (!pedidoCarregado())
        return;
    ConsultaMontada q = FMontaSqlPedidoI(m_e->sessao().CodEmpresaAtual, kTipoPedidoNF, m_e->cab.pedido.texto,
                                         m_e->cab.cliente.texto);
    q.linhas << QStringLiteral("ORDER BY CODPROD, CODGRADE");
    for (const db::Linha &l : q.roda(m_e->conexao()))
        m_linhas.push_back(l);
    if (m_linhas.empty())
        return;
    m_atual = 0;
    if (!codProd.isEmpty())
        FLocalizaItem(codProd, codGrade.isEmpty() ? QStringLiteral("0000") : codGrade);
}

bool ItensEntrada::FLocalizaItem(const QString &codProd, const QString &codGrade)
{
    for (int i = 0; i < int(m_linhas.size()); ++i) {
        const db::Linha &l = m_linhas[std::size_t(i)];
        if (l.texto(u"CODPROD").trimmed() == codProd.trimmed() &&
            l.texto(u"CODGRADE").trimmed() == codGrade.trimmed()) {
            m_atual = i;
            return true;
        }
    }
    return false;
}

ResultadoItem ItensEntrada::recusa(const QString &texto, const QString &campo, bool limpa) const
{
    ResultadoItem r;
    r.texto = texto;
    r.campo = campo;
    r.limpaCampo = limpa;
    return r;
}

ResultadoItem ItensEntrada::limpaERefoca(const QString &texto)
{
    item.codProd.texto.clear();
    item.mostraProduto.texto.clear();
    item.codProd.habilitado = true;
    ResultadoItem r = recusa(texto, QStringLiteral("CodProd"), true);
    r.zeraTecla = true;
    return r;
}

// ---- Buttons and modes ----

ResultadoItem ItensEntrada::BtIncItemClick()
{
    if (m_e->pedidoFaturado())
        return recusa(kMsgAlteracaoItensFaturado, QStringLiteral("BtIncItem"));
    if (somenteImportacao()) {
        ResultadoItem r = recusa(kMsgPedidoImportacao, QStringLiteral("BtIncItem"));
        r.tipo = shell::TipoMensagem::Informacao;
        return r;
    }
    m_e->opcaoItem = ModoTela::Inclusao;
    return PExecutaOpcaoItem();
}

ResultadoItem ItensEntrada::BtAltItemClick()
{
    if (m_linhas.empty())
        PAbreItens();
    if (m_linhas.empty())
        return recusa(kMsgSemItensPedido, QStringLiteral("BtIncItem"));
    if (m_e->pedidoFaturado())
        return recusa(kMsgAlteracaoItensFaturado, QStringLiteral("BtIncItem"));
    const ParametrosEntrada &pa = m_e->parametros();
    bool travado = false;
    if (somenteImportacao()) {
        travado = pa.usaKit || (pa.controleLote && pa.baixarLoteNaVenda) ||
                  (pa.controleSerie && colunaProduto("CONTROLESERIE") == QLatin1String("S"));
        if (!travado) {
            ResultadoItem r = recusa(kMsgPedidoImportacao, QStringLiteral("BtIncItem"));
            r.tipo = shell::TipoMensagem::Informacao;
            return r;
        }
    }
    m_e->opcaoItem = ModoTela::Alteracao;
    ResultadoItem r = PExecutaOpcaoItem();
    if (travado)
        PCamposNaoEnabledItem();
    return r;
}

ResultadoItem ItensEntrada::BtExcItemClick()
{
    if (m_linhas.empty())
        PAbreItens();
    if (m_linhas.empty())
        return recusa(kMsgSemItensPedido, QStringLiteral("BtIncItem"));
    if (m_e->pedidoFaturado())
        return recusa(kMsgExclusaoItensFaturado, QStringLiteral("BtIncItem"));
    if (somenteImportacao()) {
        ResultadoItem r = recusa(kMsgPedidoImportacao, QStringLiteral("BtIncItem"));
        r.tipo = shell::TipoMensagem::Informacao;
        return r;
    }
    m_e->opcaoItem = ModoTela::Exclusao;
    ResultadoItem r = PExecutaOpcaoItem();
    if (r.proximo.isEmpty())
        r.proximo = QStringLiteral("BtExcItem");
    return r;
}

ResultadoItem ItensEntrada::BtPesqItemClick()
{
    PAbreItens();
    if (m_linhas.empty())
        return recusa(kMsgSemItensPedido, QStringLiteral("BtIncItem"));
    m_e->status1 = kStatusPesquisaItens;
    botoes.alteracao = botoes.exclusao = botoes.pesquisa = botoes.inclusao = false;
    botoes.incluirProduto = botoes.descAvulsa = botoes.serie = botoes.lote = botoes.kit = false;
    ResultadoItem r;
    r.proximo = QStringLiteral("GridPedidoI");
    return r;
}

ResultadoItem ItensEntrada::PExecutaOpcaoItem()
{
    ResultadoItem r;
    botoes = {};
    botoes.cancelar = true;
    switch (m_e->opcaoItem) {
    case ModoTela::Inclusao:
        m_e->status1 = kStatusInclusao;
        botoes.ok = true;
        PCamposEnabledItem();
        PCamposLimpaItem();
        item.codProd.habilitado = true;
        r.proximo = QStringLiteral("CodProd");
        break;
    case ModoTela::Alteracao:
        m_e->status1 = kStatusAlteracao;
        if (!m_e->ItemSelecionado || !linhaAtual()) {
            PCamposLimpaItem();
            PCamposNaoEnabledItem();
            item.codProd.habilitado = item.mostraProduto.habilitado = true;
            r.proximo = QStringLiteral("CodProd");
            break;
        }
        if (const Recusa s = portas().FConfereSeriaisDevolucao(item.codProd.texto); s.recusada()) {
            PCancelaItem();
            static_cast<Recusa &>(r) = s;
            return r;
        }
        PCamposEnabledItem();
        botoes.incluirProduto = false;
        botoes.descAvulsa = botoes.ok = true;
        botoes.kit = m_e->parametros().usaKit && colunaProduto("KIT") == QLatin1String("S");
        regrasBotoesSerieLote();
        CodProdChange();
        item.codProd.habilitado = item.mostraProduto.habilitado = false;
        item.grade.habilitado = false;
        if (FProdutoAvulso(item.codProd.texto)) {
            r.acao = AcaoItem::AbreDescricao;
            r.proximo = QStringLiteral("DescLivre");
        } else {
            r.proximo = QStringLiteral("Quantidade");
        }
        if (item.codProdAgrup.habilitado)
            r.proximo = QStringLiteral("CodProdAgrup");
        break;
    case ModoTela::Exclusao:
        m_e->status1 = kStatusExclusao;
        if (m_e->ItemSelecionado && linhaAtual()) {
            r.acao = AcaoItem::PerguntaExclusao;
            break;
        }
        PCamposLimpaItem();
        PCamposNaoEnabledItem();
        item.codProd.habilitado = item.mostraProduto.habilitado = true;
        r.proximo = QStringLiteral("CodProd");
        break;
    default:
        break;
    }
    return r;
}

void ItensEntrada::HabilitaOpcaoItem(bool focarBotao)
{
    m_e->opcaoItem = ModoTela::Nenhum;
    m_e->ItemSelecionado = false;
    botoes = {};
    m_e->status0 = QStringLiteral("Itens");
    item.grade.habilitado = false;
    switch (m_e->nivel()) {
    case NivelEntrada::Total:
        botoes.inclusao = botoes.alteracao = botoes.exclusao = botoes.pesquisa = true;
        break;
    case NivelEntrada::SemExclusao:
        botoes.inclusao = botoes.alteracao = botoes.pesquisa = true;
        break;
    case NivelEntrada::Consulta:
        botoes.pesquisa = true;
        break;
    case NivelEntrada::SemAcesso:
        break;
    }
    if (focarBotao)
        botoes.foco = botoes.inclusao ? QStringLiteral("BtIncItem") : QStringLiteral("BtPesqItem");
}

void ItensEntrada::PCancelaItem()
{
    PCamposLimpaItem();
    PCamposNaoEnabledItem();
    HabilitaOpcaoItem(true);
    referencias.clear();
    m_e->status1.clear();
}

void ItensEntrada::VoltaConsItem()
{
    m_e->status1 = kStatusConsulta;
    PCamposNaoEnabledItem();
    HabilitaOpcaoItem(false);
    botoes.pesquisa = true;
    PMostraDadosItem();
    m_e->ItemSelecionado = linhaAtual() != nullptr;
    botoes.descAvulsa = false;
    CodProdChange();
    if (botoes.inclusao)
        botoes.foco = QStringLiteral("BtIncItem");
}

bool ItensEntrada::FItemVizinho(bool proximo)
{
    if (m_e->opcaoItem != ModoTela::Nenhum)
        return true;
    if (m_linhas.empty())
        PAbreItens();
    if (m_linhas.empty())
        return true;
    bool semVolta = true;
    const int n = int(m_linhas.size());
    if (proximo) {
        if (++m_atual >= n) {
            m_atual = 0;
            semVolta = false;
        }
    } else if (--m_atual < 0) {
        m_atual = n - 1;
        semVolta = false;
    }
    VoltaConsItem();
    m_e->ItemSelecionado = true;
    return semVolta;
}

// ---- Fields ----

void ItensEntrada::PCamposEnabledItem()
{
    const QString tipo = m_e->TipoOperacaoAtual.trimmed();
    auto em = [&](std::initializer_list<const char *> tipos) {
        for (const char *t : tipos)
            if (tipo == QLatin1String(t))
                return true;
        return false;
    };
    if (operacaoSim("SUBSTRIBMANUAL")) {
        const bool st = m_e->colunaCliente("TIPOCLIENTE").trimmed() != QLatin1String("0");
        item.vlrIcmsST.habilitado = item.baseST.habilitado = st;
    }
    const bool ipi = tipo == QLatin1String("2") || (tipo == QLatin1String("B") && operacaoSim("DEVCMP")) ||
                     operacaoSim("IPI") || m_e->cab.cfopCabec.trimmed().startsWith(u'3');
    if (ipi)
        item.aliqIpi.habilitado = item.valorIpi.habilitado = true;
    if (em({"1", "4"}))
        item.aliqIss.habilitado = !operacaoSim("ISENCAOISS") && paranf("DESTACAISSSOMENTERETIDO") != p("S");
    if (em({"2", "3", "4", "A", "B"}))
        item.aliqIcm.habilitado = item.baseIcm.habilitado = true;
    item.ct.habilitado = item.codProd.habilitado = item.mostraProduto.habilitado = true;
    item.quantidade.habilitado = item.precoNf.habilitado = true;
    botoes.incluirProduto = botoes.descAvulsa = true;
    item.codProdAgrup.habilitado = item.mostraProdAgrup.habilitado =
        !parafat("GRUPOSAGRUPAVEIS").trimmed().isEmpty();
    if (operacaoSim("ICMSBASEREDUZIDA") && em({"2", "3", "4"}))
        item.descVlr.habilitado = false;
    else
        item.descVlr.habilitado = !em({"C", "D"});
    item.descPerc.habilitado = item.descVlr.habilitado;
    item.cfopItens.habilitado = m_e->CFOPItemObrigatorio;
    item.codCsosn.habilitado = m_e->parametros().usaNFe && FCodRegTributNFe() == QLatin1String("1");
}

void ItensEntrada::PCamposNaoEnabledItem()
{
    for (CampoNf *c :
         {&item.codProd,    &item.mostraProduto, &item.codProdAgrup, &item.mostraProdAgrup, &item.grade,
          &item.quantidade, &item.precoNf,       &item.descVlr,      &item.descPerc,        &item.aliqIpi,
          &item.valorIpi,   &item.aliqIcm,       &item.baseIcm,      &item.aliqIss,         &item.ct,
          &item.cfopItens,  &item.unidade,       &item.vlrIcmsST,    &item.baseST,          &item.codCsosn})
        c->habilitado = false;
    botoes.serie = botoes.lote = botoes.kit = botoes.descAvulsa = botoes.gradeSub = false;
    item.painelDescricao = false;
    item.primLinhaVisivel = false;
}

void ItensEntrada::PCamposLimpaItem()
{
    for (CampoNf *c :
         {&item.codProd,    &item.mostraProduto, &item.segundaDesc, &item.codProdAgrup, &item.mostraProdAgrup,
          &item.quantidade, &item.unidade,       &item.precoNf,     &item.descVlr,      &item.descPerc,
          &item.aliqIpi,    &item.valorIpi,      &item.aliqIcm,     &item.baseIcm,      &item.aliqIss,
          &item.ct,         &item.codCsosn,      &item.cfopItens,   &item.grade,        &item.vlrIcmsST,
          &item.baseST})
        c->texto.clear();
    item.descLivre.clear();
    item.unidPadrao.clear();
    item.estoqueAtual = {};
    item.descricao2.clear();
    item.descricao3.clear();
    item.grades.clear();
    item.unidades.clear();
    item.grade.habilitado = false;
    botoes.gradeSub = false;
    item.codGrade = QStringLiteral("0000");
    item.primLinhaVisivel = false;
    item.promocao = false;
    item.mensagemTrib.clear();
    m_e->defineMvLotesTmp({});
}

void ItensEntrada::CodProdChange()
{
    const QString t = item.codProd.texto;
    if (t.size() >= 2) {
        if (item.codProd.habilitado && m_e->parametros().usaKit && colunaProduto("KIT") == QLatin1String("S"))
            botoes.kit = true;
        return;
    }
    item.mostraProduto.texto.clear();
    item.codProdAgrup.texto.clear();
    item.mostraProdAgrup.texto.clear();
    botoes.kit = botoes.lote = botoes.gradeSub = false;
    item.grade.habilitado = false;
    item.grade.texto.clear();
    item.grades.clear();
    item.codGrade = QStringLiteral("0000");
    item.unidades.clear();
    item.unidade.texto.clear();
    for (CampoNf *c :
         {&item.quantidade, &item.precoNf, &item.descVlr, &item.descPerc, &item.aliqIpi, &item.valorIpi,
          &item.aliqIss, &item.aliqIcm, &item.baseIcm, &item.vlrIcmsST, &item.baseST})
        c->texto = QStringLiteral("0");
    item.estoqueAtual = {};
}

void ItensEntrada::regrasBotoesSerieLote()
{
    if (controleSerieProduto()) {
        if (m_e->TipoOperacaoAtual == QLatin1String("A") || operacaoSim("DEVVENDA"))
            botoes.serie = true;
        else
            botoes.reservaSerie =
                !item.codProd.texto.startsWith(u'S') && !item.codProd.texto.startsWith(u'P');
    }
    botoes.lote = controlaLote();
}

Decimal ItensEntrada::qtdeEstoqueBaixado(const QString &codGrade) const
{
    const bool entrada = m_e->TipoOperacaoAtual == QLatin1String("A") || operacaoSim("DEVVENDA");
    return faturamento::FQtdeEstoqueBaixado(m_e->conexao(), m_e->sessao().CodEmpresaAtual,
                                            m_e->cab.pedido.texto, item.codProd.texto, codGrade,
                                            int(decimalProduto("GRADE").escalado(0)), entrada);
}

void ItensEntrada::PMostraDadosItem()
{
    referencias.clear();
    const db::Linha *l = linhaAtual();
    if (!l) {
        PCamposLimpaItem();
        return;
    }
    const int dq = m_e->parametros().decimaisQuantidade, dp = m_e->parametros().decimaisPreco;
    item.codProd.texto = textoLinha(*l, "CODPROD");
    item.codProdAgrup.texto = textoLinha(*l, "CODPRODAGRUPADO");
    // What the CFOP split put aside is part of the item the clerk sees; the save takes it out again.
    const Decimal qtd = decimalLinha(*l, "QUANTIDADE") + decimalLinha(*l, "QTAUXRECPORCFOP");
    item.quantidade.texto = FTextoNumero(qtd, std::max(dq, 3));
    const Decimal preco = decimalLinha(*l, "PRECOUNIT"), desc = decimalLinha(*l, "DESCONTOVLR");
    item.precoNf.texto = FTextoNumero(preco, dp);
    item.descVlr.texto = FTextoNumero(desc, 4);
    item.descLivre.clear();
    leProduto(item.codProd.texto);
    item.descPerc.texto =
        FTextoNumero(shell::FArredonda(2, preco).sinal() > 0 ? desc / preco * Decimal(100) : Decimal(), 4);
    item.aliqIpi.texto = FTextoNumero(decimalLinha(*l, "ALIQIPI"), 6);
    item.aliqIcm.texto = FTextoNumero(decimalLinha(*l, "ALIQICM"), 2);
    item.baseIcm.texto = FTextoNumero(decimalLinha(*l, "BASEICM"), 6);
    item.aliqIss.texto = FTextoNumero(decimalLinha(*l, "ALIQISS"), 2);
    const bool st =
        m_e->colunaCliente("TIPOCLIENTE").trimmed() != QLatin1String("0") && operacaoSim("SUBSTRIBMANUAL");
    item.vlrIcmsST.texto = FTextoNumero(st ? decimalLinha(*l, "VLRICMSST") : Decimal(), 2);
    item.baseST.texto = FTextoNumero(st ? decimalLinha(*l, "VLRBASEICMSST") : Decimal(), 2);
    item.unidade.texto = textoLinha(*l, "UNIDADESAIDA");
    item.unidades = {item.unidade.texto};
    item.ct.texto = textoLinha(*l, "CODTRIBUT");
    item.codCsosn.texto = textoLinha(*l, "CODCSOSN");
    // The IPI itself, from the rate (not the item's total with it).
    item.valorIpi.texto =
        FTextoNumero(shell::FArredonda(2, preco * qtd * decimalLinha(*l, "ALIQIPI") / Decimal(100)), 2);
    item.cfopItens.texto = textoLinha(*l, "CFOP");
    item.mostraProduto.texto = colunaProduto("DESCRICAO");
    item.segundaDesc.texto = colunaProduto("DESCRICAO2");
    item.unidPadrao = colunaProduto("UNIDADESAIDA");
    item.mostraProdAgrup.texto.clear();
    if (!item.codProdAgrup.vazio())
        if (const auto a = produtos::FProdutoVenda(m_e->conexao(), m_e->sessao().CodEmpresaAtual,
                                                   parafat("PRECOPORFILIAL"), item.codProdAgrup.texto))
            item.mostraProdAgrup.texto = textoLinha(*a, "DESCRICAO");
    // The free description of the item.
    const db::Resultado livre =
        pedidos::FLe(m_e->conexao(), pedidos::Tabela::NaoCadastrados,
                     {m_e->sessao().CodEmpresaAtual, kTipoPedidoNF, m_e->cab.pedido.texto.trimmed()},
                     {{p("CODPROD"), item.codProd.texto}});
    item.primLinhaVisivel = !livre.vazio();
    if (!livre.vazio()) {
        const db::Linha &d = livre.primeira();
        const QString texto = textoLinha(d, "DESCLIVRE");
        item.primLinha = FDescricaoUmaLinha(texto);
        if (!texto.isEmpty()) {
            item.descLivre = texto;
        } else {
            QStringList linhas{textoLinha(d, "LINHA1"), textoLinha(d, "LINHA2"), textoLinha(d, "LINHA3")};
            while (!linhas.isEmpty() && linhas.last().isEmpty())
                linhas.removeLast();
            item.descLivre = linhas.join(u'\n');
            item.primLinha = FDescricaoUmaLinha(item.descLivre);
        }
    }
    // Grade.
    const int tipoGrade = int(decimalProduto("GRADE").escalado(0));
    const QString codGradeItem = textoLinha(*l, "CODGRADE");
    item.grades = tipoGrade < 1 ? QStringList{kGradePadrao}
                                : produtos::FItensGradeEntrada(m_e->conexao(), item.codProd.texto, tipoGrade);
    item.grade.texto = item.grades.isEmpty() ? QString() : item.grades.first();
    for (const QString &g : item.grades)
        if (g.left(4) == codGradeItem) {
            item.grade.texto = g;
            break;
        }
    item.codGrade = (tipoGrade == 1 || tipoGrade == 3) ? item.grade.texto.left(4) : QStringLiteral("0000");
    estoqueDoItem(item.codGrade);
    botoes.serie = botoes.reservaSerie = false;
}

void ItensEntrada::estoqueDoItem(const QString &codGradeEstoque)
{
    item.estoqueAtual = {};
    const db::Resultado cp =
        PMontaSqlCompProd(m_e->sessao().CodEmpresaAtual, item.codProd.texto, codGradeEstoque)
            .roda(m_e->conexao());
    if (cp.vazio())
        return;
    const db::Linha &c = cp.primeira();
    const Decimal livre = FEstoqueLivre(decimalLinha(c, "ESTOQUE"), decimalLinha(c, "QUANTBLOQUEADA"),
                                        paratlm("ESTOQUEEMTRANSITO") == p("S"));
    const Decimal baixado = qtdeEstoqueBaixado(codGradeEstoque);
    const bool entrada = m_e->TipoOperacaoAtual == QLatin1String("A") || operacaoSim("DEVVENDA");
    item.estoqueAtual = entrada ? livre - baixado : livre + baixado;
}

void ItensEntrada::leProduto(const QString &codProd)
{
    // The sale row carries the register columns the item reads and the branch's prices.
    m_produto = produtos::FProdutoVenda(m_e->conexao(), m_e->sessao().CodEmpresaAtual,
                                        parafat("PRECOPORFILIAL"), codProd);
    m_precos = m_produto;
}

QString ItensEntrada::parametro(const char *tabela, const char *coluna) const
{
    const QString t = QString::fromLatin1(tabela);
    auto it = m_parametros.find(t);
    if (it == m_parametros.end())
        it = m_parametros.insert(t, linhaParametros(m_e->conexao(), t));
    return it->value(QString::fromLatin1(coluna));
}

Decimal ItensEntrada::decimalProduto(const char *coluna) const
{
    return m_produto ? decimalLinha(*m_produto, coluna) : Decimal();
}

Decimal ItensEntrada::precoProduto(const char *coluna) const
{
    if (m_precos && m_precos->temColuna(QString::fromLatin1(coluna)))
        return decimalLinha(*m_precos, coluna);
    return decimalProduto(coluna);
}

std::optional<SaldoConsignado> ItensEntrada::consignado(const QString &codGrade)
{
    const auto saldo = portas().FSaldoConsignado(item.codProd.texto, codGrade);
    if (!saldo)
        return std::nullopt;
    return SaldoConsignado{*saldo, operacaoSim("DEVCONSIGNAOVEND")};
}

bool ItensEntrada::ehKit() const
{
    return !item.codProd.vazio() &&
           !m_e->conexao()
                .consultar(QStringLiteral("SELECT FIRST 1 CODPROD FROM KITPADRAO WHERE CODKIT = :K"),
                           {{p("K"), item.codProd.texto}})
                .vazio();
}

void ItensEntrada::juntaAvisos(ResultadoItem &r)
{
    for (shell::Aviso &a : m_avisos)
        r.avisos.push_back(std::move(a));
    m_avisos.clear();
}

// ---- Product look-up ----

std::optional<ResultadoItem> ItensEntrada::itemNoPedido(bool confirmando, bool avulso)
{
    PAbreItens();
    const bool achou = FLocalizaItem(item.codProd.texto, QStringLiteral("0000"));
    const ModoTela modo = m_e->opcaoItem;
    if (achou && modo == ModoTela::Inclusao) {
        PCancelaItem();
        ResultadoItem r = recusa(kMsgItemJaCadastrado, QStringLiteral("CodProd"), true);
        r.acao = AcaoItem::ReiniciaInclusao;
        r.zeraTecla = !avulso;
        return r;
    }
    if (achou) {
        const QString codProd = item.codProd.texto;
        PMostraDadosItem();
        if (m_e->pedidoFaturado())
            return deRecusa(Recusa::semTexto(QStringLiteral("BtIncItem")));
        if (modo == ModoTela::Alteracao) {
            if (!avulso && (m_e->TipoOperacaoAtual == QLatin1String("A") || operacaoSim("DEVVENDA")))
                if (const Recusa s = portas().FConfereSeriaisDevolucao(codProd); s.recusada()) {
                    PCancelaItem();
                    return deRecusa(s);
                }
            m_e->ItemSelecionado = true;
            PCamposEnabledItem();
            for (CampoNf *c :
                 {&item.codProd, &item.mostraProduto, &item.codProdAgrup, &item.mostraProdAgrup, &item.grade})
                c->habilitado = false;
            botoes.gradeSub = botoes.incluirProduto = false;
            botoes.descAvulsa = botoes.ok = true;
            botoes.reservaSerie = avulso || controleSerieProduto();
            CodProdChange();
            regrasBotoesSerieLote();
            return std::nullopt;
        }
        if (modo == ModoTela::Exclusao) {
            m_e->ItemSelecionado = true;
            ResultadoItem r;
            r.acao = AcaoItem::PerguntaExclusao;
            r.silenciosa = true;
            r.campo = QStringLiteral("BtExcItem");
            return r;
        }
        return std::nullopt;
    }
    if (modo == ModoTela::Inclusao)
        return std::nullopt;
    return limpaERefoca(kMsgItemNaoCadastrado);
}

ResultadoItem ItensEntrada::fechaLookup(bool resultado, ResultadoItem r)
{
    if (resultado)
        item.codProd.habilitado = false;
    if ((m_e->opcaoItem == ModoTela::Inclusao || m_e->opcaoItem == ModoTela::Alteracao) &&
        !m_e->status1.contains(kStatusMedidas.trimmed()))
        m_e->status1 += kStatusMedidas;
    try {
        if (m_e->parametros().usaNFe && FCodRegTributNFe() == QLatin1String("1") && !item.codProd.vazio()) {
            if (!item.cfopItens.vazio()) {
                if (TCFOPTratamento::PBuscaCFOPItem(m_e->conexao(), m_e->sessao().CodEmpresaAtual,
                                                    item.codProd.texto, QString(), item.cfopItens.texto,
                                                    item.codCsosn.texto, item.ct.texto)
                        .isEmpty())
                    item.cfopItens.texto.clear();
            } else {
                item.cfopItens.texto = TCFOPTratamento::PBuscaCFOPItem(
                    m_e->conexao(), m_e->sessao().CodEmpresaAtual, item.codProd.texto, m_e->cab.cfopCabec2,
                    m_e->cab.cfopCabec, item.codCsosn.texto, item.ct.texto);
            }
        }
    } catch (const shell::ErroNegocio &x) {
        ResultadoItem f = recusa(x.texto(), QStringLiteral("CFOPItens"));
        f.tipo = shell::TipoMensagem::Erro;
        return f;
    }
    if (item.cfopItens.vazio()) {
        const QString &cab = m_e->cab.cfopCabec;
        if (cab.size() > 5 && cab.at(5) != u' ') {
            m_e->CFOPItemObrigatorio = true;
            item.cfopItens.habilitado = true;
        } else {
            item.cfopItens.texto = cab.left(4).trimmed();
        }
    }
    juntaAvisos(r);
    if (!resultado && r.aceita())
        r.silenciosa = true;
    return r;
}

ResultadoItem ItensEntrada::CodProdExit2(bool confirmando, bool enter)
{
    if (confirmando && item.codProd.vazio())
        return recusa(kMsgProdutoEmBranco, QStringLiteral("CodProd"));
    if (!confirmando)
        m_e->defineMvLotesTmp({});
    if (!item.codProd.habilitado)
        return {};
    item.unidade.habilitado = false;
    botoes.reservaSerie = botoes.serie = botoes.lote = botoes.kit = false;
    if (enter && item.codProd.vazio() && !confirmando) {
        ResultadoItem r;
        r.acao = AcaoItem::AbrePesquisa;
        r.silenciosa = true;
        r.campo = QStringLiteral("CodProd");
        return r;
    }
    if (item.codProd.vazio()) {
        ResultadoItem r;
        r.campo = QStringLiteral("CodProd");
        return fechaLookup(false, r);
    }
    item.codProd.texto = item.codProd.texto.trimmed().toUpper();
    ResultadoItem r;
    const ModoTela modo = m_e->opcaoItem;
    if (const QString avulso = FCodigoAvulso(item.codProd.texto); !avulso.isEmpty()) {
        item.codProd.texto = avulso;
        if (confirmando)
            return deRecusa(Recusa::semTexto(QStringLiteral("CodProd")));
        leProduto(avulso);
        if (!m_produto) {
            ResultadoItem f = limpaERefoca(kMsgAvulsoInvalido);
            f.zeraTecla = false;
            return f;
        }
        item.grades = {kGradePadrao};
        item.grade.texto = kGradePadrao;
        if (auto fim = itemNoPedido(confirmando, true))
            return *fim;
        const bool servico = avulso.startsWith(u'S');
        item.aliqIss.habilitado =
            servico && !operacaoSim("ISENCAOISS") && paranf("DESTACAISSSOMENTERETIDO") != p("S");
        item.aliqIcm.habilitado = item.baseIcm.habilitado = !servico;
        if (modo == ModoTela::Inclusao) {
            item.mostraProduto.texto = colunaProduto("DESCRICAO");
            item.unidade.texto = colunaProduto("UNIDADESAIDA");
            item.unidPadrao = item.unidade.texto;
            PCarregaImpostosItem();
        }
        const ResultadoItem d = PMostraDescLivre();
        if (d.aceita()) {
            r.acao = AcaoItem::AbreDescricao;
            r.proximo = QStringLiteral("DescLivre");
        } else {
            r.avisos.push_back({d.tipo, d.texto, d.titulo});
        }
    } else {
        // Registered product, by the configured keys.
        db::Resultado achados;
        QString codigo = item.codProd.texto, chave;
        std::vector<shell::Aviso> avisos;
        const bool achou = produtos::FLocalizaProdutoVenda(
            m_e->conexao(), m_e->sessao().CodEmpresaAtual, codigo, produtos::FChavesPesquisa(m_e->conexao()),
            parafat("PRECOPORFILIAL"), chave, 13, avisos, &achados);
        if (!achou || achados.vazio()) {
            // The sale look-up leaves inactive products out: one typed by its code is told as such.
            const auto lido = produtos::FProdutoVenda(m_e->conexao(), m_e->sessao().CodEmpresaAtual,
                                                      parafat("PRECOPORFILIAL"),
                                                      shell::FZeroEsquerda(item.codProd.texto, 6));
            const bool inativo = lido && textoLinha(*lido, "ATIVO") == QLatin1String("N");
            return limpaERefoca(inativo ? kMsgProdutoDesativado : shell::kMsgCodigoNaoCadastrado);
        }
        leProduto(achados[achados.quantidade() - 1].texto(u"CODPROD").trimmed());
        if (!m_produto)
            return limpaERefoca(shell::kMsgCodigoNaoCadastrado);
        const QString tipo = m_e->TipoOperacaoAtual.trimmed();
        const bool servico = colunaProduto("TIPOPROD") == QLatin1String("S");
        if (servico && tipo != QLatin1String("1") && tipo != QLatin1String("A") && tipo != QLatin1String("4"))
            return limpaERefoca(kMsgServicoTipoOperacao);
        if (tipo == QLatin1String("1") && !servico)
            return limpaERefoca(kMsgApenasServicos);
        QString chaveNormal = chave;
        chaveNormal.replace(u'ê', u'e').replace(u'Ê', u'E');
        if (chaveNormal.toUpper() == QLatin1String("REFERENCIA") && achados.quantidade() > 1 &&
            parapesq("GRIDREFREP") == p("S") && parapesq("CHAVE1") == QString::fromUtf8("Referência")) {
            PMontaReferencias(achados);
            if (!referencias.empty()) {
                item.grades = {kGradePadrao};
                item.grade.texto = kGradePadrao;
                ResultadoItem g;
                g.acao = AcaoItem::MostraReferencias;
                g.silenciosa = true;
                g.campo = QStringLiteral("GridProdRef");
                return g;
            }
        }
        item.codProd.texto = colunaProduto("CODPROD");
        item.descricao2 = colunaProduto("DESCRICAO2");
        item.descricao3 = colunaProduto("DESCRICAO3");
        const bool tres = paranf("PRODUTO3DESCRICOES") == p("S");
        if (tres)
            item.descLivre =
                FDescricaoDoProduto(colunaProduto("DESCRICAO"), item.descricao2, item.descricao3, true);
        if (colunaProduto("ATIVO") == QLatin1String("N"))
            return limpaERefoca(kMsgProdutoDesativado);
        if (controleSerieProduto() && operacaoSim("DEVVENDA") &&
            (m_e->TipoPedidoDevol().trimmed().isEmpty() || m_e->CodPedidoDevol().trimmed().isEmpty()))
            return limpaERefoca(kMsgSerieSemPedidoDevolvido);
        if (colunaProduto("PRODBLOQUEADO") == QLatin1String("S"))
            return limpaERefoca(kMsgProdutoBloqueado);
        item.mostraProduto.texto = colunaProduto("DESCRICAO");
        if (tres)
            for (const QString &d : {item.descricao2, item.descricao3})
                if (!d.isEmpty())
                    item.mostraProduto.texto += u'\r' + d;
        item.segundaDesc.texto = item.descricao2;
        if (m_e->operacao && m_e->operacao->colunas.contains(p("USASUSNF")) && operacaoSim("USASUSNF") &&
            !item.descricao2.isEmpty()) {
            item.mostraProduto.texto = item.descricao2;
            if (item.descLivre.isEmpty())
                item.descLivre = item.descricao2;
        }
        const int tipoGrade = int(decimalProduto("GRADE").escalado(0));
        if (!confirmando) {
            item.codGrade = QStringLiteral("0000");
            if (tipoGrade < 1) {
                item.grades = {kGradePadrao};
                item.grade.texto = kGradePadrao;
            } else {
                item.grades = produtos::FItensGradeEntrada(m_e->conexao(), item.codProd.texto, tipoGrade);
                item.grade.texto = item.grades.isEmpty() ? QString() : item.grades.first();
                item.grade.habilitado = true;
                botoes.gradeSub = tipoGrade == 3;
                r.acao = AcaoItem::FocaGrade;
                r.proximo = QStringLiteral("ComboGrade");
            }
        }
        regrasBotoesSerieLote();
        if (tipoGrade < 1)
            if (const auto saldo = portas().FSaldoConsignado(item.codProd.texto, QStringLiteral("0000"));
                saldo && saldo->sinal() <= 0)
                return limpaERefoca(operacaoSim("DEVCONSIGNAOVEND")              ? kMsgSemConsignadoFornecedor
                                    : !m_e->CodPedidoDevol().trimmed().isEmpty() ? kMsgSemConsignadoDevolucao
                                                                                 : kMsgSemConsignadoCliente);
        item.aliqIcm.habilitado = item.baseIcm.habilitado = item.ct.habilitado = true;
        if (tipoGrade < 1)
            if (auto fim = itemNoPedido(confirmando, false))
                return *fim;
        if (!confirmando) {
            PCarregaImpostosItem();
            if (item.unidade.vazio())
                item.unidade.texto = colunaProduto("UNIDADESAIDA");
            item.unidPadrao = colunaProduto("UNIDADESAIDA");
            if (modo == ModoTela::Inclusao) {
                const QStringList outras = PCarregaOutrasUnidades();
                item.unidade.habilitado = outras.size() > 1;
                item.precoNf.texto = FTextoNumero(FPrecoPadrao(false), m_e->parametros().decimaisPreco);
            }
        }
        if (tipoGrade < 1 || tipoGrade == 2)
            estoqueDoItem(QStringLiteral("0000"));
        if (r.proximo.isEmpty())
            r.proximo = item.unidade.habilitado ? QStringLiteral("Unidade") : QStringLiteral("Quantidade");
    }
    regrasBotoesSerieLote();
    if (m_e->parametros().usaKit)
        botoes.kit = ehKit();
    return fechaLookup(true, r);
}

void ItensEntrada::PMontaReferencias(const db::Resultado &achados)
{
    referencias.clear();
    db::Conexao &c = m_e->conexao();
    for (const db::Linha &a : achados) {
        const QString cod = a.texto(u"CODPROD").trimmed();
        const db::Linha &l = a;
        if (textoLinha(l, "ATIVO") == QLatin1String("N") ||
            textoLinha(l, "PRODBLOQUEADO") == QLatin1String("S"))
            continue;
        auto um = [&](const QString &sql, const QString &valor, const char *coluna) {
            if (valor.isEmpty())
                return QString();
            try {
                const db::Resultado q = c.consultar(sql, {{p("V"), valor}});
                return q.vazio() ? QString() : textoLinha(q.primeira(), coluna);
            } catch (const std::exception &) {
                return QString();
            }
        };
        const auto fornec = fornecedores::leFornecedor(c, textoLinha(l, "PRINCIPALFORNEC"));
        const QString fornecedor = fornec ? fornec->campoLivre1.trimmed() : QString();
        const QString fabricante = um(QStringLiteral("SELECT DESCRICAO FROM CADFABR WHERE CODFABRIC = :V"),
                                      textoLinha(l, "CODFABRIC"), "DESCRICAO");
        const db::Resultado cp =
            PMontaSqlCompProd(m_e->sessao().CodEmpresaAtual, cod, QStringLiteral("0000")).roda(c);
        // What this order already took counts as still there.
        const QString estoque =
            cp.vazio() ? QStringLiteral("0")
                       : shell::FFormataNumero(
                             QStringLiteral("0.###"),
                             decimalLinha(cp.primeira(), "ESTOQUE") +
                                 faturamento::FQtdeEstoqueBaixado(
                                     c, m_e->sessao().CodEmpresaAtual, m_e->cab.pedido.texto, cod,
                                     QStringLiteral("0000"), int(decimalLinha(l, "GRADE").escalado(0)),
                                     m_e->TipoOperacaoAtual == QLatin1String("A") || operacaoSim("DEVVENDA")))
                             .trimmed();
        LinhaProdRef ref;
        ref.celulas = {
            textoLinha(l, "REFERENCIA"),
            fornecedor,
            textoLinha(l, "DESCRICAO"),
            textoLinha(l, "UNIDADESAIDA"),
            shell::FFormataNumero(QStringLiteral("###,##0.00"), decimalLinha(a, "PRECO")).trimmed(),
            textoLinha(l, "CAMPOLIVRE1"),
            fabricante,
            textoLinha(l, "REFFABRICANTE"),
            cod,
            estoque,
            textoLinha(l, "CODLOCAL")};
        referencias.push_back(ref);
    }
}

QStringList ItensEntrada::titulosReferencias() const
{
    return {
        QString::fromUtf8("Referência"), paracad("CAMPOLIVREFORN1"),        QString::fromUtf8("Descrição"),
        QStringLiteral("Unid. Saída"),   QString::fromUtf8("Preço"),        paracad("CAMPOLIVREPROD1"),
        QStringLiteral("Fabricante"),    QStringLiteral("Ref. Fabricante"), QStringLiteral("Cód. Prod"),
        QStringLiteral("Estoque"),       QString::fromUtf8("Cód. Local")};
}

ResultadoItem ItensEntrada::FEscolheReferencia(int linha)
{
    if (linha < 0 || linha >= int(referencias.size()))
        return {};
    item.codProd.texto = referencias[std::size_t(linha)].celulas.value(8);
    referencias.clear();
    item.codProd.habilitado = true;
    ResultadoItem r = CodProdExit2(false, true);
    if (r.aceita() && r.proximo.isEmpty())
        r.proximo = QStringLiteral("Quantidade");
    return r;
}

ResultadoItem ItensEntrada::ComboGradeExit2(bool confirmando)
{
    EntradaGrade g;
    g.codProd = item.codProd.texto;
    g.tipoGrade = int(decimalProduto("GRADE").escalado(0));
    g.comboTexto = item.grade.texto;
    g.opcaoItem = shell::FLetraModo(m_e->opcaoItem);
    g.comPedidoDevol = !m_e->CodPedidoDevol().trimmed().isEmpty();
    if (g.tipoGrade < 1)
        return {};
    const QString codGrade = FCodigoGradeItem(item.grade.texto);
    g.consignado = consignado(codGrade);
    PAbreItens();
    g.itemNoPedido = FLocalizaItem(item.codProd.texto, codGrade);
    const GradeChecada c = FGradeExit2(m_e->conexao(), g);
    ResultadoItem r;
    static_cast<Recusa &>(r) = c.recusa;
    if (c.cancelaItem) {
        PCancelaItem();
        r.acao = AcaoItem::ReiniciaInclusao;
        return r;
    }
    if (r.recusada())
        return r;
    item.codGrade = c.codGrade;
    if (c.mostraItem) {
        PMostraDadosItem();
        if (m_e->opcaoItem == ModoTela::Exclusao) {
            r.acao = AcaoItem::PerguntaExclusao;
            return r;
        }
        if (m_e->opcaoItem == ModoTela::Alteracao) {
            PCamposEnabledItem();
            item.codProd.habilitado = item.grade.habilitado = false;
            botoes.ok = true;
        }
    } else if (!confirmando) {
        estoqueDoItem(c.codGradeEstoque);
        if (m_e->opcaoItem == ModoTela::Inclusao)
            item.precoNf.texto =
                FTextoNumero(FPrecoPadrao(true, c.codGrade), m_e->parametros().decimaisPreco);
    }
    r.proximo = item.unidade.habilitado ? QStringLiteral("Unidade") : QStringLiteral("Quantidade");
    juntaAvisos(r);
    return r;
}

// ---- Units, price and conversion ----

QStringList ItensEntrada::unidadesDoProduto() const
{
    QStringList u;
    for (const db::Linha &l :
         m_e->conexao().consultar(QStringLiteral("SELECT UNIDADE FROM PRODUNID WHERE CODPROD = :P"),
                                  {{p("P"), item.codProd.texto}}))
        u << l.texto(u"UNIDADE").trimmed();
    return u;
}

QStringList ItensEntrada::PCarregaOutrasUnidades()
{
    item.unidades = FListaUnidades(colunaProduto("UNIDADESAIDA"), unidadesDoProduto());
    if (!item.unidades.isEmpty() && item.unidade.vazio())
        item.unidade.texto = item.unidades.first();
    return item.unidades;
}

ResultadoItem ItensEntrada::UnidadeExit2(bool confirmando)
{
    ResultadoItem r;
    static_cast<Recusa &>(r) = faturamento::UnidadeExit2(item.unidade.habilitado, item.unidade.texto,
                                                         colunaProduto("UNIDADESAIDA"), unidadesDoProduto());
    if (r.recusada()) {
        PCarregaOutrasUnidades();
        return r;
    }
    if (m_e->opcaoItem == ModoTela::Inclusao && !confirmando && item.unidade.habilitado)
        item.precoNf.texto = FTextoNumero(FPrecoPadrao(true), m_e->parametros().decimaisPreco);
    juntaAvisos(r);
    r.proximo = QStringLiteral("Quantidade");
    return r;
}

Decimal ItensEntrada::FPrecoPadrao(bool converteUnidade, const QString &codGrade)
{
    db::Conexao &c = m_e->conexao();
    ContextoPrecoPadrao ctx;
    ctx.codEmpresa = m_e->sessao().CodEmpresaAtual;
    ctx.precoPorFilial = parafat("PRECOPORFILIAL");
    ctx.dataMovimento = QDate::fromString(m_e->sessao().DataMovAtual, QStringLiteral("dd/MM/yyyy"));
    ctx.codTVenda = m_e->cab.tipoVenda.texto.trimmed();
    ctx.codPrazo = m_e->cab.prazo.texto.trimmed();
    ctx.nivelPreco = m_e->NivelPreco;
    if (m_e->operacao && m_e->operacao->colunas.contains(p("USASUSNF")))
        ctx.usaSusNf = m_e->operacao->coluna("USASUSNF");
    EntradaPrecoPadrao e;
    if (!FCarregaPrecoPadrao(c, ctx, item.codProd.texto,
                             codGrade.isEmpty() ? FCodigoGradeItem(item.grade.texto) : codGrade, e))
        return {};
    e.converteUnidade = converteUnidade;
    e.unidade = item.unidade.texto;
    e.unidadeSaida = colunaProduto("UNIDADESAIDA");
    if (converteUnidade && e.unidade.trimmed() != e.unidadeSaida.trimmed())
        if (const auto u = FLocalizaUnidades(e.unidade))
            e.conversao = UnidadeConversao{decimalLinha(*u, "FATORCONVERSAO"), textoLinha(*u, "MULTDIVIDE")};
    if (m_e->operacao && m_e->operacao->colunas.contains(p("USASUSNF")))
        e.usaSusNf = m_e->operacao->coluna("USASUSNF");
    const PrecoPadrao r = faturamento::FPrecoPadrao(e);
    item.promocao = r.promocao;
    if (!r.status.isEmpty()) {
        if (m_statusSalvo.isEmpty())
            m_statusSalvo = m_e->status1;
        m_e->status1 = m_statusSalvo + r.status;
    }
    for (const shell::Aviso &a : r.avisos)
        m_avisos.push_back(a);
    return r.preco;
}

std::optional<db::Linha> ItensEntrada::FLocalizaUnidades(const QString &unidade) const
{
    const db::Resultado u = m_e->conexao().consultar(
        QStringLiteral("SELECT * FROM UNIDADES WHERE (UNIDADE = :PUNIDADE) ORDER BY UNIDADE"),
        {{p("PUNIDADE"), unidade.trimmed()}});
    if (u.vazio())
        return std::nullopt;
    return u.primeira();
}

Decimal ItensEntrada::FConvQuantidade(const QString &converter, const Decimal &quantidade)
{
    shell::ConversaoEstoque v;
    v.codProd = item.codProd.texto;
    v.quantidade = quantidade;
    v.preco = FNumeroCampo(item.precoNf);
    v.desconto = FNumeroCampo(item.descVlr);
    v.unidadeSaida = item.unidade.texto;
    try {
        if (shell::FConverteQuantidade(m_e->conexao(), v, QStringLiteral("51"), converter,
                                       QStringLiteral("S"))
                .aceita())
            return v.quantidade;
    } catch (const std::exception &) {
    }
    return quantidade;
}

void ItensEntrada::PCarregaImpostosItem()
{
    db::Conexao &c = m_e->conexao();
    const auto pi = FProdutoImpostos(c, item.codProd.texto);
    if (!pi)
        return;
    const ClienteImpostos ci = FClienteImpostos(c, m_e->cab.cliente.texto.trimmed());
    OperacaoImpostos op;
    op.tpOperacao = m_e->TipoOperacaoAtual;
    op.icms = m_e->IcmsOperacaoAtual;
    op.ipi = operacaoSim("IPI");
    op.devCmp = operacaoSim("DEVCMP");
    IssItem iss;
    iss.isencaoIss = operacaoSim("ISENCAOISS");
    iss.destacaSomenteRetido = paranf("DESTACAISSSOMENTERETIDO") == p("S");
    iss.clienteRetemIss = m_e->colunaCliente("RETEMISS").trimmed() == QLatin1String("S");
    iss.aliqProduto = pi->aliqIss;
    iss.issPadrao = shell::FLeNumeroDigitado(paracad("ISSPADRAO")).value_or(Decimal());
    iss.nfse = m_e->parametros().usaNFSe;
    if (iss.nfse)
        iss.aliqListaServico = shell::FAliquotaISSProduto(c, item.codProd.texto);
    const ImpostosItem t =
        CarregaImpostos(pi->produto, ci, op, FParametrosImpostos(c), Decimal(1), precoProduto("PRECO"),
                        FAliquotaISSItem(iss), produtos::FCsosnProduto(c, item.codProd.texto));
    item.aliqIpi.texto = FTextoNumero(t.aliqIpi, 6);
    item.valorIpi.texto = FTextoNumero(t.valorIpi, 2);
    item.aliqIcm.texto = FTextoNumero(t.aliqIcm, 2);
    item.baseIcm.texto = FTextoNumero(t.baseIcm, 6);
    item.aliqIss.texto = FTextoNumero(t.aliqIss, 2);
    item.ct.texto = t.ct;
    item.codCsosn.texto = t.codCsosn;
    item.mensagemTrib = t.mensagem;
}

ResultadoItem ItensEntrada::PAtualizaIPIItem()
{
    const QString cod = item.codProd.texto.trimmed();
    const QString tipo = m_e->TipoOperacaoAtual.trimmed();
    const bool comIpi = tipo == QLatin1String("2") || operacaoSim("IPI") ||
                        (tipo == QLatin1String("B") && operacaoSim("DEVCMP"));
    if (cod.isEmpty() || cod.size() > 6 || !comIpi)
        return {};
    if (m_e->opcaoItem == ModoTela::Alteracao)
        return PCalculaValorIPI();
    const auto pi = FProdutoImpostos(m_e->conexao(), cod);
    if (!pi)
        return {};
    if (pi->produto.aliqIpi > Decimal()) {
        item.aliqIpi.texto = FTextoNumero(pi->produto.aliqIpi, 6);
        return PCalculaValorIPI();
    }
    if (pi->produto.valorIpi > Decimal()) {
        const Decimal q = FNumeroCampo(item.quantidade);
        const Decimal valor = q.sinal() != 0 ? pi->produto.valorIpi * q : pi->produto.valorIpi;
        item.valorIpi.texto = FTextoNumero(valor, 2);
        return PCalculaAliqIPI(valor);
    }
    return {};
}

ResultadoItem ItensEntrada::PCalculaValorIPI()
{
    const Decimal aliq = FNumeroCampo(item.aliqIpi);
    if (aliq > Decimal(100) || aliq < Decimal()) {
        item.aliqIpi.texto.clear();
        return recusa(kMsgAliqIpiInvalida, QStringLiteral("AliqIpi"), true);
    }
    item.valorIpi.texto =
        FTextoNumero(shell::FArredonda(2, FNumeroCampo(item.precoNf) * FNumeroCampo(item.quantidade) * aliq /
                                              Decimal(100)),
                     2);
    return {};
}

ResultadoItem ItensEntrada::PCalculaAliqIPI(const Decimal &valor)
{
    const Decimal preco = FNumeroCampo(item.precoNf), q = FNumeroCampo(item.quantidade);
    const Decimal total = preco * q;
    const bool semTotal = preco <= Decimal() || q <= Decimal();
    if (semTotal || (valor >= Decimal() && valor <= total)) {
        if (total > Decimal())
            item.aliqIpi.texto = FTextoNumero(valor * Decimal(100) / total, 6);
        return {};
    }
    PCalculaValorIPI();
    return recusa(kMsgValorIpiInvalido, QStringLiteral("ValorIPI"));
}

QString ItensEntrada::FCodRegTributNFe() const
{
    db::Conexao &c = m_e->conexao();
    if (!shell::FExisteTabela(c, QStringLiteral("PARANFE")))
        return {};
    const db::Resultado r =
        c.consultar(QStringLiteral("SELECT CODREGTRIBUT FROM PARANFE WHERE CODEMPRESA = :E"),
                    {{p("E"), m_e->sessao().CodEmpresaAtual}});
    return r.vazio() ? QString() : textoLinha(r.primeira(), "CODREGTRIBUT");
}

// ---- Field checks ----

ItensEntrada::Devolucao ItensEntrada::devolucao()
{
    Devolucao d;
    const QString tipo = m_e->TipoPedidoDevol().trimmed(), cod = m_e->CodPedidoDevol().trimmed();
    const QString prod = item.codProd.texto.trimmed();
    // The fields show while the header is edited; an order that returns one keeps returning it.
    const bool retorna = !operacaoSim("DEVCMP") &&
                         (m_e->cab.devolucaoVisivel || operacaoSim("DEVVENDA") || operacaoSim("DEVCONSIG"));
    if (!retorna || tipo.isEmpty() || cod.isEmpty() || prod.isEmpty())
        return d;
    d.ativa = true;
    db::Conexao &c = m_e->conexao();
    const QString empresa = m_e->sessao().CodEmpresaAtual;
    const auto l = FLocalizaPedidoIDevol(c, empresa, tipo, item.codGrade, prod, cod);
    if (!l)
        return d;
    d.noPedido = true;
    ItemDevolvido x;
    x.codPedidoDevol = cod;
    x.vendida = l->quantidade + l->qtAuxRecPorCfop;
    x.devolvidaOutros =
        FQuantidadeDevolvidaOutros(c, empresa, tipo, item.codGrade, prod, cod, m_e->cab.pedido.texto);
    x.precoUnit = l->precoUnit;
    if (const auto troca = FLocaLizaTrocaProduto(c, empresa, tipo, item.codGrade, prod, cod))
        x.limiteTroca = FVerificaDevolProduto(c, empresa, tipo, item.codGrade, prod, cod, x.vendida - *troca);
    if (controleSerieProduto() && operacaoSim("ATUALEST")) {
        x.seriais = FSeriaisSaidaPedido(c, empresa, prod, cod);
        x.seriaisEscolhidos = portas().FQuantSeriaisEscolhidos(prod);
    }
    d.item = x;
    return d;
}

ResultadoItem ItensEntrada::aplicaDevolucao(const QuantidadeChecada &q)
{
    ResultadoItem r = deRecusa(q.recusa);
    if (q.cancelaItem) {
        PCancelaItem();
        r.acao = AcaoItem::VoltaBotoes;
        r.zeraTecla = true;
    }
    if (q.limpaProduto) {
        for (CampoNf *f : {&item.codProd, &item.quantidade, &item.mostraProduto, &item.segundaDesc})
            f->texto.clear();
        item.codProd.habilitado = true;
        referencias.clear();
        r.zeraTecla = true;
    }
    return r;
}

ResultadoItem ItensEntrada::QuantidadeEnter()
{
    const Devolucao dev = devolucao();
    if (!dev.ativa)
        return {};
    return aplicaDevolucao(QuantidadeEnterDevolucao(m_e->CodPedidoDevol().trimmed(), dev.noPedido,
                                                    FNumeroCampo(item.quantidade), dev.item));
}

ResultadoItem ItensEntrada::QuantidadeExit2()
{
    db::Conexao &c = m_e->conexao();
    // A product the returned order never had is refused here too, however the field was reached.
    const Devolucao dev = devolucao();
    if (dev.ativa && !dev.noPedido)
        return aplicaDevolucao(
            QuantidadeEnterDevolucao(m_e->CodPedidoDevol().trimmed(), false, {}, std::nullopt));
    if (const Recusa f = faixaGravada(c, item.quantidade.texto, item.precoNf.texto, false); f.recusada()) {
        (f.campo == u"PrecoNf" ? item.precoNf : item.quantidade).texto.clear();
        return deRecusa(f);
    }
    std::optional<EstoqueQuantidade> est;
    const bool avulso = FProdutoAvulso(item.codProd.texto);
    const bool servicoSemSerie = colunaProduto("TIPOPROD") == QLatin1String("S") &&
                                 colunaProduto("CONTROLESERIE") != QLatin1String("S");
    const auto lida = shell::FLeNumeroDigitado(item.quantidade.texto);
    QString gradeEstoque;
    if (!avulso && m_produto && operacaoSim("ATUALEST") && !servicoSemSerie && lida && lida->sinal() > 0) {
        EstoqueQuantidade e;
        e.acaoNFSemEstoque = paratlm("ACAONFSEMESTOQUE");
        gradeEstoque = int(decimalProduto("GRADE").escalado(0)) == 2 ? QStringLiteral("0000") : item.codGrade;
        const QString empresa = m_e->sessao().CodEmpresaAtual;
        const db::Resultado cp = PMontaSqlCompProd(empresa, item.codProd.texto, gradeEstoque).roda(c);
        e.temEstoque = !cp.vazio();
        e.kit = ehKit();
        e.tipoOperacao = m_e->TipoOperacaoAtual;
        e.devConsigNaoVend = operacaoSim("DEVCONSIGNAOVEND");
        e.decimais = shell::FLeNumeroDigitado(paratlm("DECIMAISQTDEDIGNF")).value_or(Decimal(2)).escalado(0);
        const Decimal aTomar = *lida - qtdeEstoqueBaixado(gradeEstoque);
        shell::ConversaoEstoque v;
        v.codProd = item.codProd.texto;
        v.quantidade = aTomar;
        v.unidadeSaida = item.unidade.texto;
        try {
            if (shell::FConverteQuantidade(c, v, QStringLiteral("51"), QStringLiteral("S"),
                                           QStringLiteral("S"))
                    .recusada())
                v = {item.codProd.texto, aTomar, {}, {}, item.unidade.texto};
        } catch (const std::exception &) {
            v = {item.codProd.texto, aTomar, {}, {}, item.unidade.texto};
        }
        e.codBaixa = v.codProd.trimmed();
        e.aBaixar = v.quantidade;
        const db::Resultado cb = e.codBaixa == item.codProd.texto
                                     ? cp
                                     : PMontaSqlCompProd(empresa, e.codBaixa, gradeEstoque).roda(c);
        e.baixaTemEstoque = !cb.vazio();
        if (!cb.vazio()) {
            const db::Linha &l = cb.primeira();
            // What the order's other lines already take of the same stock.
            std::vector<LinhaPedidoEstoque> outras;
            for (const db::Linha &i : m_linhas) {
                const QString prod = i.texto(u"CODPROD").trimmed();
                if (prod == item.codProd.texto && i.texto(u"CODGRADE").trimmed() == item.codGrade)
                    continue;
                if (prod == e.codBaixa && i.texto(u"CODGRADE").trimmed() == gradeEstoque)
                    outras.push_back({prod, decimalLinha(i, "QUANTIDADE"), {}, {}, {}});
            }
            ProdutoEstoque pe;
            pe.codProd = e.codBaixa;
            pe.grade = int(decimalProduto("GRADE").escalado(0));
            e.disponivel = faturamento::FEstoqueDisponivel(
                pe, decimalLinha(l, "ESTOQUE"), decimalLinha(l, "QUANTBLOQUEADA"),
                paratlm("ESTOQUEEMTRANSITO") == p("S"), gradeEstoque, true, outras);
        }
        // A quantity released by password earlier in this entry (an import) passes as it was released.
        e.autorizada =
            m_e->ProdutosAutoriz().FQteProdAutorizada(e.codBaixa, gradeEstoque, e.aBaixar, e.decimais, e.kit);
        est = e;
    }
    const QuantidadeChecada q = faturamento::QuantidadeExit2(
        item.codProd.texto, item.mostraProduto.texto, item.quantidade.texto, est, consignado(item.codGrade),
        !m_e->CodPedidoDevol().trimmed().isEmpty(), dev.item);
    ResultadoItem r = deRecusa(q.recusa, QStringLiteral("PrecoNf"));
    // Rule "S" lets the item past stock; invoicing asks the release of what was let past.
    if (r.aceita() && q.faltaEstoque && est && est->acaoNFSemEstoque == QLatin1String("S"))
        m_e->ProdutosSemEst().PLogaQuantProd(est->codBaixa, est->aBaixar, gradeEstoque);
    if (q.limpaProduto) {
        item.codProd.texto.clear();
        item.codProd.habilitado = true;
        item.mostraProduto.texto.clear();
        item.quantidade.texto.clear();
    } else if (r.recusada() || q.quantidade != (lida ? *lida : Decimal())) {
        item.quantidade.texto =
            q.quantidade.zero() && r.limpaCampo
                ? QString()
                : FTextoNumero(q.quantidade, std::max(m_e->parametros().decimaisQuantidade, 3));
    }
    if (q.cancelaItem) {
        PCancelaItem();
        r.acao = AcaoItem::VoltaBotoes;
    }
    if (r.aceita() && !avulso)
        if (const Recusa f = shell::FValidaFracionado(c, item.codProd.texto, item.quantidade.texto);
            f.recusada())
            return deRecusa(f);
    return r;
}

void ItensEntrada::PrecoNfEnter()
{
    // A level shown by the product's default price already kept the text before it.
    if (m_statusSalvo.isEmpty())
        m_statusSalvo = m_e->status1;
    m_e->status1 = FStatusPrecoNf(m_statusSalvo);
}

void ItensEntrada::PrecoNfSai()
{
    if (m_statusSalvo.isEmpty())
        return;
    m_e->status1 = m_statusSalvo;
    m_statusSalvo.clear();
}

void ItensEntrada::PrecoNfProximoNivel()
{
    if (item.codProd.vazio() || !item.precoNf.habilitado)
        return;
    m_e->NivelPreco = m_e->NivelPreco % 4 + 1;
    item.precoNf.texto = FTextoNumero(FPrecoPadrao(true), m_e->parametros().decimaisPreco);
}

ResultadoItem ItensEntrada::PrecoNfExit2()
{
    if (const Recusa f = faixaGravada(m_e->conexao(), item.quantidade.texto, item.precoNf.texto, true);
        f.recusada()) {
        (f.campo == u"PrecoNf" ? item.precoNf : item.quantidade).texto.clear();
        return deRecusa(f);
    }
    const PrecoChecado pc = faturamento::PrecoNfExit2(item.precoNf.texto, devolucao().item);
    ResultadoItem r = deRecusa(pc.recusa, item.descVlr.habilitado ? QStringLiteral("DescVlr") : QString());
    // A returned price above the sold one goes back to the sold one.
    if (r.recusada() && pc.precoNf.sinal() > 0)
        item.precoNf.texto = FTextoNumero(pc.precoNf, m_e->parametros().decimaisPreco);
    if (r.aceita() && m_produto) {
        const db::Resultado d = m_e->conexao().consultar(
            QStringLiteral("SELECT PRECOMAXVENDA FROM PRODUTODETALHE WHERE CODPROD = :P"),
            {{p("P"), item.codProd.texto}});
        if (!d.vazio())
            if (const QString aviso = FAvisoPrecoMaximoVenda(FNumeroCampo(item.precoNf),
                                                             decimalLinha(d.primeira(), "PRECOMAXVENDA"));
                !aviso.isEmpty())
                r.avisa(aviso);
    }
    return r;
}

ResultadoItem ItensEntrada::DescVlrExit2(bool confirmando)
{
    const DescontoValor d = faturamento::DescVlrExit2(item.descVlr.habilitado, item.descVlr.texto,
                                                      FNumeroCampo(item.precoNf), confirmando);
    if (d.descPerc)
        item.descPerc.texto = FTextoNumero(*d.descPerc, 4);
    return deRecusa(d.recusa, QStringLiteral("DescPerc"));
}

ResultadoItem ItensEntrada::DescPercExit2(bool confirmando)
{
    const Decimal preco = FNumeroCampo(item.precoNf);
    if (!confirmando)
        item.descVlr.texto = FTextoNumero(
            FDescVlrDoPercentual(FNumeroCampo(item.descVlr), FNumeroCampo(item.descPerc), preco, 4, 4), 4);
    if (!item.descPerc.habilitado)
        return {};
    const DescontoItem d = faturamento::DescPercExit2(
        FNumeroCampo(item.descPerc), preco,
        shell::FLeNumeroDigitado(paratlm("PERCMAXDESCNF")).value_or(Decimal()), operacaoSim("DEVCMP"));
    if (d.recusa.aceita() && !confirmando)
        item.descVlr.texto = FTextoNumero(d.descVlr, 4);
    return deRecusa(d.recusa, item.aliqIcm.habilitado ? QStringLiteral("AliqIcm") : QString());
}

ResultadoItem ItensEntrada::AliqIcmExit2()
{
    return deRecusa(faturamento::AliqIcmExit2(item.aliqIcm.habilitado, item.aliqIcm.texto),
                    QStringLiteral("BaseIcm"));
}

ResultadoItem ItensEntrada::AliqIssExit2()
{
    // ISS has its own field check: the rate of a service is 0..100 as the ICMS one.
    return deRecusa(faturamento::AliqIssExit2(item.aliqIss.habilitado, item.aliqIss.texto));
}

ResultadoItem ItensEntrada::BaseIcmExit2()
{
    return deRecusa(faturamento::BaseIcmExit2(item.baseIcm.habilitado, item.baseIcm.texto),
                    QStringLiteral("CT"));
}

ResultadoItem ItensEntrada::CFOPItensExit2(bool enter)
{
    const QString nop = m_e->operacao ? m_e->operacao->coluna("NOP") : m_e->cab.cfopCabec;
    const QString nop2 = m_e->operacao ? m_e->operacao->coluna("NOP2") : m_e->cab.cfopCabec2;
    Recusa r = faturamento::CFOPItensExit2(item.cfopItens.habilitado, item.cfopItens.texto, nop, nop2);
    if (r.aceita() && enter && item.cfopItens.habilitado)
        r = FValidaCFOPTributacaoItem(m_e->conexao(), m_e->sessao().CodEmpresaAtual,
                                      m_e->parametros().usaNFe && FCodRegTributNFe() == QLatin1String("1"),
                                      item.cfopItens.texto, item.codCsosn.texto, item.ct.texto);
    return deRecusa(r);
}

ResultadoItem ItensEntrada::CTExit2()
{
    if (!item.ct.habilitado)
        return {};
    const QString cst = shell::FZeroEsquerda(item.ct.texto.trimmed(), 3);
    const bool cadastrado =
        !item.ct.vazio() &&
        !m_e->conexao()
             .consultar(QStringLiteral("SELECT FIRST 1 CODTRIBUT FROM CST WHERE CODTRIBUT = :C"),
                        {{p("C"), cst}})
             .vazio();
    const CstItem c = faturamento::CTExit2(item.ct.texto, cadastrado, FNumeroCampo(item.aliqIcm),
                                           FNumeroCampo(item.baseIcm));
    if (c.recusa.aceita())
        item.ct.texto = c.cst;
    return deRecusa(c.recusa, QStringLiteral("BtOkItem"));
}

ResultadoItem ItensEntrada::CodCsosnExit2()
{
    const CsosnItem c =
        FValidaCsosn(m_e->conexao(), item.codCsosn.habilitado, item.codCsosn.texto, m_e->parametros().usaNFe,
                     FCodRegTributNFe(), FNumeroCampo(item.aliqIss));
    if (c.recusa.aceita() && !c.csosn.isEmpty())
        item.codCsosn.texto = c.csosn;
    return deRecusa(c.recusa);
}

ResultadoItem ItensEntrada::CodProdAgrupExit2()
{
    if (!item.codProdAgrup.habilitado || item.codProdAgrup.vazio())
        return {};
    item.codProdAgrup.texto = shell::FZeroEsquerda(item.codProdAgrup.texto.trimmed(), 6);
    std::optional<ProdutoAgrupado> agrupado;
    if (const auto a = produtos::FProdutoVenda(m_e->conexao(), m_e->sessao().CodEmpresaAtual,
                                               parafat("PRECOPORFILIAL"), item.codProdAgrup.texto))
        agrupado =
            ProdutoAgrupado{item.codProdAgrup.texto, textoLinha(*a, "CODGRUPO"), textoLinha(*a, "DESCRICAO")};
    const Agrupamento g = faturamento::CodProdAgrupExit2(
        item.codProdAgrup.texto, item.codProd.texto, agrupado, colunaProduto("CODGRUPO"),
        parafat("IMPRIMEQTD1AGRUPAVEIS"), parafat("GRUPOSAGRUPAVEIS"));
    if (g.recusa.aceita())
        item.mostraProdAgrup.texto = g.descricao;
    return deRecusa(g.recusa);
}

// ---- Free description ----

ResultadoItem ItensEntrada::PMostraDescLivre(bool preencheVazio)
{
    QString altera;
    const db::Resultado u = m_e->conexao().consultar(
        QStringLiteral("SELECT * FROM CADUSUA WHERE USUARIO = :U"), {{p("U"), m_e->sessao().UsuarioAtual}});
    if (!u.vazio())
        altera = textoLinha(u.primeira(), "ALTERADESCPRODORC");
    ResultadoItem r =
        deRecusa(FPodeAlterarDescricao(item.codProd.texto, altera), QStringLiteral("DescLivre"));
    if (r.recusada())
        return r;
    if (preencheVazio && item.descLivre.trimmed().isEmpty())
        item.descLivre = paranf("PRODUTO3DESCRICOES") == p("S")
                             ? FDescricaoAoAbrir(colunaProduto("DESCRICAO"), item.descricao2, item.descricao3)
                             : colunaProduto("DESCRICAO");
    item.primLinhaVisivel = false;
    item.painelDescricao = true;
    r.acao = AcaoItem::AbreDescricao;
    return r;
}

void ItensEntrada::PFechaDescLivre()
{
    item.painelDescricao = false;
    // An item keyed without a code takes the first generic line the order has not used yet.
    if (item.codProd.vazio())
        PVerificaItemAvulso();
    if (item.unidade.vazio())
        item.unidade.texto = colunaProduto("UNIDADESAIDA");
    if (item.descLivre.trimmed().isEmpty())
        item.descLivre =
            FDescricaoDoProduto(colunaProduto("DESCRICAO"), colunaProduto("DESCRICAO2"),
                                colunaProduto("DESCRICAO3"), paranf("PRODUTO3DESCRICOES") == p("S"));
    item.primLinha = FDescricaoUmaLinha(item.descLivre);
    item.primLinhaVisivel = !item.descLivre.trimmed().isEmpty();
}

void ItensEntrada::PVerificaItemAvulso()
{
    const QStringList genericos = produtos::FCodigosAvulsos(m_e->conexao());
    QStringList noPedido;
    for (const db::Linha &l : m_linhas)
        if (l.texto(u"CODGRADE").trimmed() == QLatin1String("0000"))
            noPedido << l.texto(u"CODPROD").trimmed();
    if (const auto livre = FItemAvulsoLivre(genericos, noPedido)) {
        item.codProd.texto = *livre;
        leProduto(*livre);
        item.unidade.texto = colunaProduto("UNIDADESAIDA");
    }
}

// ---- Save ----

std::optional<AtividadeNFSe> ItensEntrada::atividadeDoServico(bool doPedido) const
{
    db::Conexao &c = m_e->conexao();
    if (!shell::FExisteTabela(c, QStringLiteral("LISTASERVICOSNFSE")))
        return std::nullopt;
    const db::Resultado r =
        doPedido
            ? c.consultar(
                  QStringLiteral("SELECT DISTINCT PEDIDOI.ALIQISS, D.CODIGOATIVIDADE, D.CODIGOLISTASERVICO "
                                 "FROM PEDIDOI INNER JOIN PRODUTODETALHE D ON D.CODPROD = PEDIDOI.CODPROD "
                                 "INNER JOIN LISTASERVICOSNFSE L ON L.CODIGOATIVIDADE = D.CODIGOATIVIDADE "
                                 "AND L.CODIGOLISTASERVICO = D.CODIGOLISTASERVICO WHERE "
                                 "PEDIDOI.CODEMPRESA = :E AND PEDIDOI.TIPOPEDIDO = '51' AND "
                                 "PEDIDOI.CODPEDIDO = :P"),
                  {{p("E"), m_e->sessao().CodEmpresaAtual}, {p("P"), m_e->cab.pedido.texto.trimmed()}})
            : c.consultar(
                  QStringLiteral("SELECT D.CODIGOATIVIDADE, D.CODIGOLISTASERVICO, L.ALIQUOTAISS FROM "
                                 "PRODUTODETALHE D INNER JOIN LISTASERVICOSNFSE L ON L.CODIGOATIVIDADE = "
                                 "D.CODIGOATIVIDADE AND L.CODIGOLISTASERVICO = D.CODIGOLISTASERVICO "
                                 "WHERE D.CODPROD = :P"),
                  {{p("P"), item.codProd.texto}});
    if (r.vazio())
        return std::nullopt;
    const db::Linha &l = r.primeira();
    return AtividadeNFSe{textoLinha(l, "CODIGOATIVIDADE"), textoLinha(l, "CODIGOLISTASERVICO"),
                         doPedido ? decimalLinha(l, "ALIQISS") : decimalLinha(l, "ALIQUOTAISS")};
}

ResultadoItem ItensEntrada::PGravaItem(bool senhaDada, const std::function<void()> &falhaTeste)
{
    db::Conexao &c = m_e->conexao();
    const ModoTela modo = m_e->opcaoItem;
    auto falhou = [](const ResultadoItem &r) { return r.recusada(); };
    // 1. The field checks, in the order the clerk keyed them.
    if (ResultadoItem r = CodProdExit2(true, false); falhou(r))
        return r;
    if (ResultadoItem r = CodProdAgrupExit2(); falhou(r))
        return r;
    if (modo == ModoTela::Inclusao)
        if (ResultadoItem r = ComboGradeExit2(true); falhou(r))
            return r;
    using Passo = ResultadoItem (ItensEntrada::*)();
    if (ResultadoItem r = UnidadeExit2(true); falhou(r))
        return r;
    for (Passo passo : {&ItensEntrada::QuantidadeExit2, &ItensEntrada::PrecoNfExit2})
        if (ResultadoItem r = (this->*passo)(); falhou(r))
            return r;
    if (ResultadoItem r = DescVlrExit2(true); falhou(r))
        return r;
    for (Passo passo :
         {&ItensEntrada::AliqIcmExit2, &ItensEntrada::AliqIssExit2, &ItensEntrada::BaseIcmExit2})
        if (ResultadoItem r = (this->*passo)(); falhou(r))
            return r;
    if (ResultadoItem r = CFOPItensExit2(false); falhou(r))
        return r;
    const QString regime = FCodRegTributNFe();
    // 2. The CFOP the CST admits.
    if (regime != QLatin1String("1"))
        if (ResultadoItem r = deRecusa(FValidaCFOPCST(c, item.cfopItens.texto, item.ct.texto, QString()));
            falhou(r))
            return r;
    // 3. A price above 0.
    if (ResultadoItem r =
            deRecusa(shell::validaMaiorZero(FNumeroCampo(item.precoNf), QString::fromUtf8("Preço unitário")));
        falhou(r)) {
        r.campo = QStringLiteral("PrecoNf");
        return r;
    }
    // 4. Grouping, CST, discount, serials.
    if (!item.codProdAgrup.vazio()) {
        std::optional<DadosAgrupados> primeiro;
        // The first other item of the same grouping.
        const db::Resultado g = pedidos::FLeColunas(
            c, pedidos::Tabela::Itens,
            {m_e->sessao().CodEmpresaAtual, QStringLiteral("51"), m_e->cab.pedido.texto.trimmed()},
            {QStringLiteral("CODPROD"), QStringLiteral("CODGRADE"), QStringLiteral("CODTRIBUT"),
             QStringLiteral("UNIDADESAIDA"), QStringLiteral("MENSAGEMTRIB"), QStringLiteral("CFOP")},
            {{QStringLiteral("CODPRODAGRUPADO"), item.codProdAgrup.texto}});
        const auto outro = std::find_if(g.begin(), g.end(), [&](const db::Linha &l) {
            return l.texto(u"CODPROD").trimmed() != item.codProd.texto.trimmed();
        });
        if (outro != g.end()) {
            const db::Linha &l = *outro;
            primeiro = DadosAgrupados{textoLinha(l, "CODGRADE"), textoLinha(l, "CODTRIBUT"),
                                      textoLinha(l, "UNIDADESAIDA"), textoLinha(l, "MENSAGEMTRIB"),
                                      textoLinha(l, "CFOP")};
        }
        if (ResultadoItem r = deRecusa(
                FChecaAgrupamento(primeiro, {FCodigoGradeItem(item.grade.texto), item.ct.texto,
                                             item.unidade.texto, item.mensagemTrib, item.cfopItens.texto}));
            falhou(r))
            return r;
    }
    if (ResultadoItem r = CTExit2(); falhou(r))
        return r;
    if (controlaLote()) {
        std::vector<estoque::LinhaLoteTmp> lotes = m_e->MvLotesTmp();
        std::erase_if(lotes, [&](const estoque::LinhaLoteTmp &l) {
            return l.codProd.trimmed() != item.codProd.texto.trimmed();
        });
        const Decimal q = shell::FValorDigitado(item.quantidade.texto, m_e->parametros().decimaisQuantidade);
        if (ResultadoItem r = deRecusa(FVerificaLote(lotes, q)); falhou(r))
            return r;
    }
    if (ResultadoItem r = DescPercExit2(true); falhou(r))
        return r;
    if (ResultadoItem r = deRecusa(portas().FConfereSeriaisReservados(item.codProd.texto)); falhou(r))
        return r;
    if (ResultadoItem r = deRecusa(portas().FConfereSeriaisDevolucao(item.codProd.texto)); falhou(r))
        return r;
    // 5. ST typed by hand and the NFS-e activity.
    if (ResultadoItem r = deRecusa(FValidaVlrIcmsST(item.vlrIcmsST.habilitado, item.vlrIcmsST.texto));
        falhou(r))
        return r;
    if (ResultadoItem r = deRecusa(FValidaBaseST(item.baseST.habilitado, item.baseST.texto)); falhou(r))
        return r;
    if (ResultadoItem r =
            deRecusa(FValidaParST(operacaoSim("SUBSTRIBMANUAL"), m_e->colunaCliente("TIPOCLIENTE"),
                                  item.vlrIcmsST.habilitado && item.baseST.habilitado,
                                  FNumeroCampo(item.vlrIcmsST), FNumeroCampo(item.baseST)));
        falhou(r))
        return r;
    if (m_e->TipoOperacaoAtual.trimmed() == QLatin1String("1") && m_e->parametros().usaNFSe)
        if (ResultadoItem r = deRecusa(
                FValidaAtividadeNFSe(m_e->TipoOperacaoAtual, true, atividadeDoServico(false),
                                     atividadeDoServico(true), FNumeroCampo(item.aliqIss),
                                     operacaoSim("ISENCAOISS"), paranf("DESTACAISSSOMENTERETIDO") == p("S")));
            falhou(r))
            return r;
    // 6. CSOSN.
    if (ResultadoItem r = CodCsosnExit2(); falhou(r))
        return r;
    std::vector<shell::Aviso> avisos;
    // 7. A product of a price list without its maximum price: told, saved.
    if (!m_e->MvLotesTmp().empty()) {
        const db::Resultado d =
            c.consultar(QStringLiteral("SELECT PRECOMAXVENDA FROM PRODUTODETALHE WHERE CODPROD = :P"),
                        {{p("P"), item.codProd.texto}});
        if (const QString a =
                FAvisoSemPrecoMaxVenda(m_e->parametros().usaNFe, colunaProduto("TIPOLISTA"),
                                       d.vazio() ? Decimal() : decimalLinha(d.primeira(), "PRECOMAXVENDA"));
            !a.isEmpty())
            avisos.push_back({shell::TipoMensagem::Aviso, a});
    }
    // 8. ST under a CST without it on an NF-e.
    if (ResultadoItem r =
            deRecusa(FSTSemCorrespondenciaNFe(m_e->parametros().usaNFe, FNumeroCampo(item.vlrIcmsST),
                                              FNumeroCampo(item.baseST), item.ct.texto));
        falhou(r))
        return r;
    // 9. The return; an item not in the returned invoice, or returned already, ends the operation.
    if (const ResultadoDevolucao d =
            portas().FValidaItemDevolucao(item.codProd.texto, FCodigoGradeItem(item.grade.texto));
        d.recusada()) {
        ResultadoItem r = deRecusa(d);
        if (d.encerraItem) {
            PEncerraOpcaoItem();
            r.zeraTecla = true;
            r.acao = AcaoItem::VoltaBotoes;
        }
        return r;
    }
    // 10. A generic line keeps its own description.
    if (ResultadoItem r = deRecusa(FValidaDescricaoAvulso(item.codProd.texto, item.descLivre)); falhou(r)) {
        r.acao = AcaoItem::AbreDescricao;
        return r;
    }
    // 11. The product's maximum discount: the release password, asked at every save.
    const Decimal padrao = FPrecoPadrao(true);
    m_avisos.clear();
    if (ResultadoItem r = deRecusa(FValidaDescontoMaximo(
            paracad("USARDESCMAXPROD") == p("S"), operacaoSim("DEVCMP"), m_e->TipoOperacaoAtual, padrao,
            FNumeroCampo(item.precoNf), FNumeroCampo(item.descVlr), decimalProduto("DESCONTOMAXIMO")));
        falhou(r) && !senhaDada) {
        r.pedeSenha = true;
        return r;
    }
    // 12. The quantity in the standard unit.
    const Decimal digitada = FNumeroCampo(item.quantidade);
    Decimal guardada = digitada;
    if (modo == ModoTela::Alteracao)
        if (const db::Linha *l = linhaAtual(); l && textoLinha(*l, "CODPROD") == item.codProd.texto)
            guardada = digitada - decimalLinha(*l, "QTAUXRECPORCFOP");
    const Decimal q = FConvQuantidade(QStringLiteral("N"), guardada);
    // 13. One transaction.
    ResultadoItem r;
    r.avisos = avisos;
    if (c.emTransacao()) {
        // Someone else's work left open here must not be committed with the item.
        c.desfazerTransacao();
        r.texto = FMensagemErroGravacaoItem(kMsgTransacaoAberta);
        r.campo = QStringLiteral("BtOkItem");
        return r;
    }
    const QString codGrade = shell::FZeroEsquerda(FCodigoGradeItem(item.grade.texto), 4);
    try {
        shell::PExecutaUnidade(
            c,
            [&] {
                const QString letra = shell::FLetraModo(modo);
                if (modo == ModoTela::Inclusao || modo == ModoTela::Alteracao) {
                    PGravaCamposPedidoI(letra, q, guardada);
                    if (m_e->parametros().usaKit && ehKit())
                        portas().PGravaComponentesKit(c, item.codProd.texto, modo == ModoTela::Alteracao);
                    if (m_e->parametros().usarLog)
                        shell::PGravaMovLog(
                            c, m_e->sessao(), QStringLiteral("PEDIDOI"),
                            m_e->sessao().CodEmpresaAtual + kTipoPedidoNF + m_e->cab.pedido.texto.trimmed() +
                                m_e->cab.cliente.texto.trimmed() + item.codProd.texto + codGrade,
                            letra);
                }
                if (senhaDada)
                    shell::PGravaMovLog(c, m_e->sessao(), QStringLiteral("LIBERACAO"),
                                        m_e->cab.pedido.texto.trimmed() + item.codProd.texto,
                                        QStringLiteral("L"), QStringLiteral("Desconto máximo do produto"));
                if (controleSerieProduto())
                    portas().PGravaSeriaisItem(c, item.codProd.texto);
                if (controlaLote() && !m_e->MvLotesTmp().empty())
                    portas().PGravaLotes(c, item.codProd.texto, codGrade);
                PGravaDescricaoLivre();
                if (falhaTeste)
                    falhaTeste();
            },
            [](const QString &motivo) { return FMensagemErroGravacaoItem(motivo); });
    } catch (const shell::ErroNegocio &x) {
        r.texto = x.texto();
        r.campo = QStringLiteral("BtOkItem");
        return r;
    }
    // 14. The saved item shown, the buttons offered again.
    PAtualizaTotal();
    const QString codProd = item.codProd.texto;
    PAbreItens(codProd, codGrade);
    VoltaConsItem();
    item.promocao = false;
    r.proximo = botoes.inclusao ? QStringLiteral("BtIncItem") : QStringLiteral("BtPesqItem");
    return r;
}

void ItensEntrada::PGravaDescricaoLivre()
{
    const db::EscopoTransacao escopo(m_e->conexao(), QStringLiteral("PGravaDescricaoLivre"));
    const pedidos::ChavePedido chave{m_e->sessao().CodEmpresaAtual, kTipoPedidoNF,
                                     m_e->cab.pedido.texto.trimmed()};
    if (item.descLivre.trimmed().isEmpty()) {
        if (paranf("PRODUTO3DESCRICOES") != p("S")) {
            pedidos::FExclui(escopo, pedidos::Tabela::NaoCadastrados, chave,
                             {{p("CODPROD"), item.codProd.texto}});
        } else {
            item.descLivre = FDescricaoDoProduto(colunaProduto("DESCRICAO"), colunaProduto("DESCRICAO2"),
                                                 colunaProduto("DESCRICAO3"), true);
        }
    }
    if (!FProdutoAvulso(item.codProd.texto) && item.descLivre.trimmed().isEmpty())
        return;
    const auto linhas = FLinhasDescricaoLivre(item.descLivre);
    pedidos::Colunas colunas{{p("CODEMPRESA"), chave.codEmpresa},
                             {p("TIPOPEDIDO"), chave.tipoPedido},
                             {p("CODPEDIDO"), chave.codPedido},
                             {p("CODPROD"), item.codProd.texto}};
    for (int i = 0; i < 3; ++i)
        colunas.emplace_back(QStringLiteral("LINHA%1").arg(i + 1),
                             linhas[std::size_t(i)] ? db::Valor(*linhas[std::size_t(i)]) : db::Valor());
    colunas.emplace_back(p("DESCLIVRE"), item.descLivre);
    pedidos::PIncluiOuAltera(escopo, pedidos::Tabela::NaoCadastrados, colunas,
                             {p("CODEMPRESA"), p("TIPOPEDIDO"), p("CODPEDIDO"), p("CODPROD")});
}

void ItensEntrada::PGravaCamposPedidoI(const QString &opcao, const Decimal &qtdeUnidPadrao,
                                       const Decimal &quantidade)
{
    db::Conexao &c = m_e->conexao();
    const db::EscopoTransacao escopo(c, QStringLiteral("PGravaCamposPedidoI"));
    const QString codGrade = shell::FZeroEsquerda(FCodigoGradeItem(item.grade.texto), 4);
    const pedidos::ChavePedido chave{m_e->sessao().CodEmpresaAtual, kTipoPedidoNF,
                                     m_e->cab.pedido.texto.trimmed()};
    const pedidos::Condicoes onde{{p("CODCLIENTE"), m_e->cab.cliente.texto.trimmed()},
                                  {p("CODPROD"), item.codProd.texto},
                                  {p("CODGRADE"), codGrade}};
    const bool existe =
        opcao == QLatin1String("A") && !pedidos::FLe(c, pedidos::Tabela::Itens, chave, onde).vazio();
    const bool st =
        operacaoSim("SUBSTRIBMANUAL") && m_e->colunaCliente("TIPOCLIENTE").trimmed() != QLatin1String("0");
    auto dec = [](const CampoNf &f) { return db::Valor(FNumeroCampo(f)); };
    pedidos::Colunas valores = {{p("CODTRIBUT"), item.ct.texto},
                                {p("CFOP"), item.cfopItens.texto},
                                {p("UNIDADESAIDA"), item.unidade.texto},
                                {p("ALIQIPI"), dec(item.aliqIpi)},
                                {p("ALIQICM"), dec(item.aliqIcm)},
                                {p("BASEICM"), dec(item.baseIcm)},
                                {p("ALIQISS"), dec(item.aliqIss)},
                                {p("QUANTIDADE"), db::Valor(quantidade)},
                                {p("PRECOUNIT"), dec(item.precoNf)},
                                {p("DESCONTOVLR"), dec(item.descVlr)},
                                {p("QTDEUNIDPADRAO"), db::Valor(qtdeUnidPadrao)},
                                {p("PRECOTABELA"), db::Valor(precoProduto("PRECO"))},
                                {p("CODPRODAGRUPADO"), item.codProdAgrup.texto.trimmed()},
                                {p("CODCSOSN"), item.codCsosn.texto},
                                {p("VLRBASEICMSST"), db::Valor(st ? FNumeroCampo(item.baseST) : Decimal())},
                                {p("VLRICMSST"), db::Valor(st ? FNumeroCampo(item.vlrIcmsST) : Decimal())}};
    if (existe) {
        pedidos::FAltera(escopo, pedidos::Tabela::Itens, chave, valores, onde);
    } else {
        // The tax message and the commission are the inclusion's only.
        valores.insert(valores.begin(), {{p("CODEMPRESA"), chave.codEmpresa},
                                         {p("TIPOPEDIDO"), chave.tipoPedido},
                                         {p("CODPEDIDO"), chave.codPedido}});
        for (const auto &[nome, valor] : onde)
            valores.insert(valores.begin() + 3, {nome, valor});
        valores.emplace_back(p("MENSAGEMTRIB"), item.mensagemTrib);
        valores.emplace_back(p("COMISSAOPERC"), std::int64_t(0));
        pedidos::PInclui(escopo, pedidos::Tabela::Itens, valores);
    }
    if (m_e->sessao().UsarIntegracao && m_e->parametros().impPdvNaoFiscal) {
        const db::Resultado linha = pedidos::FLe(c, pedidos::Tabela::Itens, chave, onde);
        shell::PGravaMvInteg(
            c, QStringLiteral("PEDIDOI"),
            QStringList{m_e->sessao().CodEmpresaAtual, kTipoPedidoNF, m_e->cab.pedido.texto.trimmed(),
                        m_e->cab.cliente.texto.trimmed(), item.codProd.texto, codGrade}
                .join(u';'),
            opcao,
            linha.vazio() ? std::vector<shell::CampoIntegracao>{} : pdv::FCamposIntegracao(linha.primeira()),
            QStringLiteral("PEDIDOI"));
    }
}

void ItensEntrada::PAtualizaTotal()
{
    shell::TotalPedidoArgs t;
    t.codEmpresa = m_e->sessao().CodEmpresaAtual;
    t.tipoPedido = kTipoPedidoNF;
    t.codPedido = m_e->cab.pedido.texto.trimmed();
    t.aplicaDesconto = true;
    t.descontoPerc = FNumeroCampo(m_e->cab.descontoPerc);
    t.descontoVlr = m_e->OrcamentoImportado ? Decimal() : FNumeroCampo(m_e->cab.descontoVlr);
    t.tipoFrete = QStringLiteral("1");
    t.decimais = m_e->parametros().decimaisValorNota;
    t.incluiIPI = true;
    m_e->cab.valorTotal = shell::FTotalPedido(m_e->conexao(), t);
}

// ---- Deletion ----

AposExclusao ItensEntrada::FExcluiItem(const std::function<void()> &falhaTeste)
{
    const db::Linha *l = linhaAtual();
    if (!l)
        return AposExclusao::Nenhum;
    db::Conexao &c = m_e->conexao();
    const ParametrosEntrada &pa = m_e->parametros();
    const QString empresa = textoLinha(*l, "CODEMPRESA"), tipo = textoLinha(*l, "TIPOPEDIDO"),
                  pedido = textoLinha(*l, "CODPEDIDO"), cliente = textoLinha(*l, "CODCLIENTE"),
                  prod = textoLinha(*l, "CODPROD"), grade = textoLinha(*l, "CODGRADE");
    const bool entrada = m_e->TipoOperacaoAtual == QLatin1String("A") || operacaoSim("DEVVENDA");
    const db::ListaParametros chave = {
        {p("E"), empresa}, {p("T"), tipo}, {p("P"), pedido}, {p("PR"), prod}, {p("G"), grade}};
    const pedidos::ChavePedido doPedido{empresa, tipo, pedido};
    const int posicao = m_atual;
    ItemSerial permuta;
    permuta.codEmpresa = empresa;
    permuta.codPedido = pedido;
    permuta.codProd = prod;
    permuta.controleSerie = pa.controleSerie;
    if (FHaPermutaVendida(c, permuta))
        throw shell::ErroNegocio(kMsgPermutaVendida);
    shell::PExecutaUnidade(
        c,
        [&] {
            if (pa.usarLog)
                shell::PGravaMovLog(c, m_e->sessao(), QStringLiteral("PedidoI"),
                                    empresa + tipo + pedido + cliente + prod, QStringLiteral("E"));
            // Serials only under serial control; of the order's movements, the current ones.
            PLiberaReservasSeriais(c, pa.controleSerie, empresa, tipo, prod, pedido);
            PExcluiSeriaisDocumento(c, pa.controleSerie, empresa, pedido, prod,
                                    entrada ? QStringLiteral("06") : QStringLiteral("51"));
            // The goods taken in exchange for it go with it, or the order keeps their credit.
            PExcluiPermuta(c, pa.controleSerie, empresa, pedido, prod);
            if (pa.usaKit && shell::FExisteTabela(c, QStringLiteral("BAIXANF")))
                PExcluiComponentesKit(c, empresa, pedido, prod, tipo);
            PExcluiLotes(c, empresa, m_e->TipoMovDocumento, pedido, prod);
            const db::EscopoTransacao escopo(c, QStringLiteral("FExcluiItem"));
            pedidos::FExclui(escopo, pedidos::Tabela::NaoCadastrados, doPedido, {{p("CODPROD"), prod}});
            if (m_e->sessao().UsarIntegracao && pa.impPdvNaoFiscal)
                shell::PGravaMvInteg(c, QStringLiteral("PEDIDOI"),
                                     QStringList{empresa, tipo, pedido, cliente, prod, grade}.join(u';'),
                                     QStringLiteral("E"), {}, QStringLiteral("PEDIDOI"));
            c.executar(
                QStringLiteral("DELETE FROM PEDIDOIRECEITUARIO WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND "
                               "CODPEDIDO = :P AND CODPROD = :PR AND CODGRADE = :G"),
                chave);
            if (falhaTeste)
                falhaTeste();
            pedidos::FExclui(escopo, pedidos::Tabela::Itens, doPedido,
                             {{p("CODPROD"), prod}, {p("CODGRADE"), grade}});
        },
        [&](const QString &motivo) {
            return kMsgErroExclusaoItem + prod + u'/' + grade + QStringLiteral(":\r") + motivo;
        });
    PAtualizaTotal();
    PAbreItens();
    if (m_linhas.empty()) {
        PCamposLimpaItem();
        return AposExclusao::PerguntaPedido;
    }
    m_atual = posicao < int(m_linhas.size()) ? posicao : 0;
    VoltaConsItem();
    return AposExclusao::Excluido;
}

void ItensEntrada::PRespostaPedidoSemItens(bool informar)
{
    if (informar) {
        m_e->opcaoItem = ModoTela::Nenhum;
        PCancelaItem();
        m_e->ItemSelecionado = false;
        BtIncItemClick();
        return;
    }
    // The order goes with everything of it, in the header's one transaction.
    PExcluiCab(*m_e);
    PCancelaItem();
}

bool ItensEntrada::FPodeExcluirDaLista() const
{
    return (m_e->ultimaOpcaoCab == ModoTela::Inclusao || m_e->ultimaOpcaoCab == ModoTela::Alteracao) &&
           m_e->nivel() == NivelEntrada::Total;
}

void ItensEntrada::PEncerraOpcaoItem()
{
    const ModoTela modo = m_e->opcaoItem;
    m_e->status1.clear();
    PCamposLimpaItem();
    item.promocao = false;
    PCamposNaoEnabledItem();
    HabilitaOpcaoItem(true);
    if (modo != ModoTela::Nenhum && !m_linhas.empty())
        FItemVizinho(true);
}

} // namespace faturamento
