#include "purchases/entrada/ui/PaginaItens.h"
#include "purchases/entrada/DevolucaoEntrada.h"

#include "products/Cst.h"
#include "products/LocalizaPorChave.h"
#include "products/ui/PesqProduto.h"
#include "purchases/entrada/AuxiliosItem.h"
#include "purchases/entrada/ConversaoUnidade.h"
#include "purchases/entrada/GravacaoEntrada.h"
#include "purchases/entrada/Impostos.h"
#include "purchases/entrada/Itens.h"
#include "purchases/entrada/LeituraEntrada.h"
#include "purchases/entrada/LiberacaoTotais.h"
#include "purchases/entrada/LotesItem.h"
#include "purchases/entrada/ModosItem.h"
#include "purchases/entrada/ProdutoItem.h"
#include "purchases/entrada/StForaNota.h"
#include "purchases/entrada/SubsTribItem.h"
#include "purchases/entrada/SubstituicaoTributaria.h"
#include "purchases/entrada/TotaisEntrada.h"
#include "purchases/entrada/ValoresNota.h"
#include "purchases/entrada/ui/AuxiliosItens.h"
#include "purchases/entrada/ui/EntProd.h"
#include "purchases/entrada/ui/FatorConversao.h"
#include "purchases/entrada/ui/LivrosIpi.h"
#include "shell/db/Transacoes.h"
#include "shell/estoque/MvGeral.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/MostraRecusa.h"
#include "suppliers/AcessoFornecedor.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace compras {

namespace {

using shell::ModoTela;

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

bool um(const QString &nome, std::initializer_list<const char *> nomes)
{
    for (const char *n : nomes)
        if (nome == QLatin1String(n))
            return true;
    return false;
}

bool sim(db::Conexao &cx, const char *tabela, const char *coluna)
{
    return shell::FValorParametro(cx, tabela, coluna) == QLatin1String("S");
}

// Runs `aoEntrar` when the watched field receives the focus, however it came there.
class FocoRecebido : public QObject
{
public:
    FocoRecebido(QObject *campo, std::function<void()> f) : QObject(campo), aoEntrar(std::move(f)) {}
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() == QEvent::FocusIn)
            aoEntrar();
        return false;
    }

private:
    std::function<void()> aoEntrar;
};

} // namespace

std::function<shell::Recusa(TFEntProd &)> &PaginaItens::finalizaEntrada()
{
    static std::function<shell::Recusa(TFEntProd &)> f;
    return f;
}

std::function<shell::Recusa(TFEntProd &)> &PaginaItens::gravaItem()
{
    static std::function<shell::Recusa(TFEntProd &)> f;
    return f;
}

PaginaItens::PaginaItens(TFEntProd &form, db::Conexao &conexao) : QObject(&form), m_form(form), m_cx(conexao)
{
    QWidget *ficha = form.PageEntProd->widget(1);
    m_painel = new PainelUltimaEntrada(ficha);
    // It floats over the item's fields: opaque, or both would show through each other.
    m_painel->setAutoFillBackground(true);
    m_painel->hide();
    connect(m_painel->sair(), &QPushButton::clicked, this, [this] {
        m_painel->hide();
        if (QWidget *q = m_form.controle(S("Quantidade")); q && q->isEnabled() && q->isVisible())
            q->setFocus();
    });
    if (auto *b = qobject_cast<QPushButton *>(form.controle(S("BtDadosUltEnt"))))
        connect(b, &QPushButton::clicked, this, [this] { btDadosUltEntClick(); });
    // What follows the typing: the item's total, the discount's percentage and value, the IPI value.
    for (const char *n : {"Quantidade", "PrecoNf", "DescVlr", "PercDesc", "AliqIpi"})
        if (auto *ed = qobject_cast<QLineEdit *>(form.controle(S(n))))
            connect(ed, &QLineEdit::textEdited, this, [this, n] { aoDigitar(S(n)); });
    // The IPI block of the fiscal-book page, shown unless the operation keeps no IPI book.
    if (QWidget *livros = form.PageEntProd->widget(2)) {
        auto *l = livros->layout() ? livros->layout() : new QVBoxLayout(livros);
        m_blocoIpi = new BlocoIpiLivros(livros);
        l->addWidget(m_blocoIpi);
        if (auto *v = qobject_cast<QVBoxLayout *>(l))
            v->addStretch();
    }
    connect(form.PageEntProd, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1)
            FichaItensShow();
        else if (i == 2 && m_blocoIpi) {
            const OperacaoEntrada *op = m_form.entrada().operacaoAtual();
            m_blocoIpi->FCampoIPIVisiveis(!op || op->coluna("GERALIVROIPI") != QLatin1String("2"));
        }
    });
    m_grade = new GradeProdutosReferencia(ficha);
    m_grade->hide();
    m_grade->aoEscolher = [this](const QString &codigo) {
        EntradaProdutos &e = m_form.entrada();
        e.defineTexto(S("CodProd"), codigo);
        const shell::Recusa r = CodProdExit2(false);
        m_form.aplica();
        shell::mostraRecusa(&m_form, r);
    };
    m_grade->aoDesistir = [this] {
        if (QWidget *c = m_form.controle(S("CodProd")))
            c->setFocus();
    };
    for (const char *n : {"Substrib", "ConsValorItem"})
        if (auto *cb = qobject_cast<QCheckBox *>(form.controle(S(n))))
            connect(cb, &QCheckBox::clicked, this, [this] {
                const shell::Recusa r = SubstribClick();
                m_form.aplica();
                shell::mostraRecusa(&m_form, r);
            });
    if (auto *cb = qobject_cast<QCheckBox *>(form.controle(S("chbStFora"))))
        connect(cb, &QCheckBox::clicked, this, [this] {
            chbStForaClick();
            m_form.aplica();
        });
    if (auto *b = qobject_cast<QPushButton *>(form.controle(S("BtFinalizaNf"))))
        connect(b, &QPushButton::clicked, this, [this] {
            const shell::Recusa r = BtFinalizaNfClick();
            m_form.aplica();
            shell::mostraRecusa(&m_form, r);
        });
    // The item's ST value and the ST outside the invoice follow their typed fields.
    for (const char *n : {"LucroST", "BaseSt", "AliqsT", "TipoFisc", "VlrLucroST", "VlrBaseSt", "VlrAliqSt",
                          "AliqIcm", "BaseIcm"})
        if (auto *ed = qobject_cast<QLineEdit *>(form.controle(S(n))))
            connect(ed, &QLineEdit::textEdited, this, [this, n] {
                leTela();
                calculaValorST();
                EntradaProdutos &e = m_form.entrada();
                if (e.campo(S("chbStFora")).marcado && e.campo(S("chbStFora")).habilitado)
                    recalculaStFora();
                for (const char *d : {"ValorST", "ValorStFora"})
                    if (auto *x = qobject_cast<QLineEdit *>(m_form.controle(S(d))); x && S(d) != S(n))
                        x->setText(e.campo(S(d)).texto);
            });
    // The product code typed away: what belongs to a product goes with it; F9 speaks of whatever product is
    // on screen. Only the clerk's typing: the steps set these through the model.
    if (auto *cod = qobject_cast<QLineEdit *>(form.controle(S("CodProd"))))
        connect(cod, &QLineEdit::textEdited, this, [this](const QString &t) {
            EntradaProdutos &e = m_form.entrada();
            const bool tem = !t.trimmed().isEmpty();
            const auto habilita = [&](const char *n, bool sim) {
                e.campo(S(n)).habilitado = sim;
                if (QWidget *w = m_form.controle(S(n)))
                    w->setEnabled(sim);
            };
            habilita("BtDadosUltEnt", tem);
            if (tem)
                return;
            for (const char *n : {"Descricao2", "BtSerie", "BtTrocaSer", "btLote", "btGrade"})
                habilita(n, false);
            e.GradeEspecial = false;
            e.campo(S("lbGradeEspecial")).visivel = false;
            if (QWidget *w = m_form.controle(S("lbGradeEspecial")))
                w->hide();
            for (const char *n : {"MostraProduto", "Descricao2", "SegundoCod"}) {
                e.defineTexto(S(n), {});
                if (auto *ed = qobject_cast<QLineEdit *>(m_form.controle(S(n))))
                    ed->clear();
            }
        });
    // A new item's ICMS base is proposed as 100 % when the field is entered with a rate typed.
    if (auto *base = qobject_cast<QLineEdit *>(form.controle(S("BaseIcm"))))
        base->installEventFilter(new FocoRecebido(base, [this, base] {
            EntradaProdutos &e = m_form.entrada();
            auto *aliq = qobject_cast<QLineEdit *>(m_form.controle(S("AliqIcm")));
            if (!aliq || !base->isEnabled() || e.modoItem != ModoTela::Inclusao)
                return;
            const Decimal antes = shell::FValorDigitado(base->text());
            const Decimal proposta =
                FBaseIcmAoEntrar(FLetraModoItem(e.modoItem), shell::FValorDigitado(aliq->text()), antes);
            if (proposta == antes)
                return;
            poe("BaseIcm", proposta, 2);
            base->setText(e.campo(S("BaseIcm")).texto);
            base->selectAll();
        }));
    for (const char *n : {"PrecoNf", "PrecoTotal"})
        if (auto *ed = qobject_cast<QLineEdit *>(form.controle(S(n))))
            // A negative price cannot be typed.
            connect(ed, &QLineEdit::textEdited, ed, [ed](const QString &t) {
                if (t.contains(QLatin1Char('-')))
                    ed->setText(QString(t).remove(QLatin1Char('-')));
            });
}

Decimal PaginaItens::valor(const char *nome) const
{
    return shell::FValorDigitado(m_form.entrada().texto(S(nome)));
}

bool PaginaItens::habilitado(const char *nome) const
{
    return m_form.entrada().campo(S(nome)).habilitado;
}

void PaginaItens::poe(const char *nome, const Decimal &v, int casas)
{
    m_form.entrada().defineTexto(S(nome), v.texto(casas, QLatin1Char(',')));
}

ValoresItem PaginaItens::valores(bool okComFoco) const
{
    ValoresItem v;
    v.quantidade = valor("Quantidade");
    v.precoNf = valor("PrecoNf");
    v.descVlr = valor("DescVlr");
    v.percDesc = valor("PercDesc");
    v.precoTotal = valor("PrecoTotal");
    v.aliqIpi = valor("AliqIpi");
    v.vlrAliqIpi = valor("VlrAliqIPI");
    v.aliqIcm = valor("AliqIcm");
    v.baseIcm = valor("BaseIcm");
    v.descPercNota = valor("DescPerc");
    v.totalNf = valor("TotalNf");
    v.consideraDescontoIPI = shell::FValorParametro(m_cx, "PARANF", "CONSIDERADESCONTOIPI");
    v.okComFoco = okComFoco;
    return v;
}

std::optional<shell::Recusa> PaginaItens::checaCampo(const QString &nome)
{
    EntradaProdutos &e = m_form.entrada();
    if (const std::optional<shell::Recusa> r = campoDoCabecalho(nome))
        return r;
    const bool editando = e.modoItem == ModoTela::Inclusao || e.modoItem == ModoTela::Alteracao;
    if (um(nome, {"CodProd", "SegundoCod"}) && (editando || e.modoItem == ModoTela::Exclusao))
        return CodProdExit2(true);
    if (!editando ||
        !um(nome,
            {"Quantidade", "UnidEnt", "PrecoNf", "PrecoTotal", "DescVlr",        "PercDesc",  "AliqIpi",
             "VlrAliqIPI", "AliqIcm", "BaseIcm", "TipoFisc",   "MostraTipoFisc", "CT",        "CFOP",
             "LucroST",    "BaseSt",  "AliqsT",  "VlrLucroST", "VlrBaseSt",      "VlrAliqSt", "ValorStFora"}))
        return std::nullopt;
    return campoDoItem(nome, false);
}

std::optional<shell::Recusa> PaginaItens::campoDoCabecalho(const QString &nome)
{
    EntradaProdutos &e = m_form.entrada();
    // The header CFOPs' first digit against the supplier's state, once both states are known.
    const auto cfopsDoEstado = [&]() -> shell::Recusa {
        const auto f = fornecedores::leFornecedor(m_cx, e.texto(S("CodFornec")));
        const auto filial = FEstadoFilialEntrada(m_cx, e.sessao().CodEmpresaAtual);
        if (!f || f->estado.isEmpty() || !filial || filial->isEmpty())
            return {};
        return FConfereCFOPsEstado(FCfopsCabecalho(e.texto(S("CCFOP")), e.texto(S("CCFOP2"))),
                                   f->estado.trimmed() != *filial);
    };
    if (e.modoCab != ModoTela::Inclusao && e.modoCab != ModoTela::Alteracao)
        return std::nullopt;
    const Decimal v = shell::FValorDigitado(e.texto(nome));
    const Decimal totalNf = valor("TotalNf");
    const bool hab = e.campos().count(nome) && e.campo(nome).habilitado;
    static const QHash<QString, TotalCabecalho> totais{{S("TotalIPI"), TotalCabecalho::TotalIPI},
                                                       {S("TotalIcm"), TotalCabecalho::TotalIcm},
                                                       {S("IcmSubstit"), TotalCabecalho::IcmSubstit},
                                                       {S("Encargos"), TotalCabecalho::Encargos},
                                                       {S("DescBoleta"), TotalCabecalho::DescBoleta}};
    if (const auto t = totais.find(nome); t != totais.end()) {
        shell::Recusa r = FConfereTotalCabecalho(*t, hab, v, totalNf, valor("BaseIcmNota"));
        if (r.aceita() && *t == TotalCabecalho::IcmSubstit) {
            // Only one of the two discount boxes applies: inside the ST base or outside the invoice.
            auto &dentro = e.campo(S("DescParteBaseICMSST"));
            auto &fora = e.campo(S("DescParteBaseICMSSTForaNF"));
            dentro.habilitado = v > Decimal();
            fora.habilitado = v.zero();
            if (!dentro.habilitado)
                dentro.marcado = true;
            if (!fora.habilitado)
                fora.marcado = true;
        }
        return r;
    }
    if (nome == QLatin1String("CCFOP")) {
        const OperacaoEntrada *op = e.operacaoAtual();
        const QString texto = e.texto(nome);
        const auto cab = FCfopsCabecalho(texto.isEmpty() ? (op ? op->coluna("NOP") : QString()) : texto, {});
        CfopChecado c =
            CCFOPExit2(texto, op ? op->coluna("NOP") : QString(), FCfopsCadastrados(m_cx, {cab[0], cab[1]}));
        e.defineTexto(nome, c.ccfop);
        if (c.recusa)
            return c.recusa;
        if (shell::Recusa r = cfopsDoEstado())
            return r;
        e.foco = S("CCFOP2");
        return {};
    }
    if (nome == QLatin1String("CCFOP2")) {
        const auto cab = FCfopsCabecalho(e.texto(S("CCFOP")), e.texto(nome));
        const Cfop2Checado c =
            CCFOP2Exit2(e.texto(S("CCFOP")), e.texto(nome), FCfopsCadastrados(m_cx, {cab[2], cab[3]}));
        if (c.recusa || c.vazio)
            return c.recusa;
        return cfopsDoEstado();
    }
    if (nome == QLatin1String("FreteNf")) {
        std::optional<Decimal> aliq;
        if (const auto f = fornecedores::leFornecedor(m_cx, e.texto(S("CodFornec")));
            f && !f->estado.isEmpty())
            aliq = shell::FAliquotaICMSEstado(m_cx, f->estado);
        const FreteChecado c = FValidaFreteNf(hab, v, totalNf, e.modoCab == ModoTela::Inclusao, false, aliq);
        if (c.baseIcmFrete)
            poe("BaseIcmFreteNf", *c.baseIcmFrete, 2);
        if (c.aliqIcmFrete)
            poe("AliqIcmFreteNf", *c.aliqIcmFrete, 2);
        return c.recusa;
    }
    if (um(nome, {"BaseIcmNota", "IPIEncargos", "AliqIcmsEncargos", "EncNaoTribut", "DescVlrNf",
                  "BaseIcmFreteNf", "AliqIcmFreteNf", "EncForaNf", "ISS"})) {
        if (!hab)
            return shell::Recusa{};
        shell::Recusa r = FValidaValorCampo(nome, v, valor("FreteNf"));
        if (r.aceita() && nome == QLatin1String("DescVlrNf")) {
            auto &abate = e.campo(S("DescAbateICMS"));
            abate.habilitado = v > Decimal();
            if (!abate.habilitado)
                abate.marcado = true;
        }
        return r;
    }
    return std::nullopt;
}

shell::Recusa PaginaItens::campoDoItem(const QString &nome, bool okComFoco)
{
    EntradaProdutos &e = m_form.entrada();
    const int casasValor = e.parametros().decimaisValor;
    const int casasQtde = e.parametros().decimaisQtde;
    const ValoresItem v = valores(okComFoco);
    const auto aplica = [&](const ItemChecado &c) {
        if (c.precoTotal)
            poe("PrecoTotal", *c.precoTotal, casasValor);
        if (c.precoNf)
            poe("PrecoNf", *c.precoNf, casasValor);
        if (c.vlrAliqIpi) {
            poe("VlrAliqIPI", *c.vlrAliqIpi, 2);
            e.campo(S("VlrAliqIPI")).visivel = true;
            e.campo(S("LbVlrAliqIPI")).visivel = true;
        }
        if (c.aliqIpi) // at the column's 4 decimals: a long quotient would not fit the field
            e.defineTexto(S("AliqIpi"), shell::FArredonda(4, *c.aliqIpi)
                                            .normalizado()
                                            .texto()
                                            .replace(QLatin1Char('.'), QLatin1Char(',')));
        if (c.quantidade)
            poe("Quantidade", *c.quantidade, casasQtde);
        return c.recusa;
    };
    const std::optional<PrecoOrdem> ordem = [&]() -> std::optional<PrecoOrdem> {
        if (!e.preenchido(S("NumeroOc")) ||
            shell::FValorParametro(m_cx, "PARAFAT", "PRODNAOCADOC").toInt() != 2)
            return std::nullopt;
        const auto o = FLeOrdemDoProduto(m_cx, e.sessao().CodEmpresaAtual, e.texto(S("NumeroOc")),
                                         e.texto(S("CodProd")));
        if (!o)
            return std::nullopt;
        return PrecoOrdem{o->precoUnit,
                          shell::FValorDigitado(shell::FValorParametro(m_cx, "PARAFAT", "PERCTOLPRECOOC")),
                          casasValor};
    }();
    if (nome == QLatin1String("Quantidade"))
        return QuantidadeExit2();
    if (nome == QLatin1String("UnidEnt"))
        return UnidEntExit2(okComFoco);
    if (nome == QLatin1String("PrecoNf"))
        return aplica(PrecoNFExit2(habilitado("PrecoNf"), v, e.parametros().solicitaVlrTotalItem, ordem));
    if (nome == QLatin1String("PrecoTotal"))
        return aplica(PrecoTotalExit2(habilitado("PrecoTotal"), v));
    if (nome == QLatin1String("DescVlr"))
        return aplica(compras::DescVlrExit2(habilitado("DescVlr"), v));
    if (nome == QLatin1String("PercDesc"))
        return aplica(PercDescExit2(habilitado("PercDesc"), v));
    if (nome == QLatin1String("AliqIpi"))
        return aplica(AliqIpiExit2(habilitado("AliqIpi"), v));
    if (nome == QLatin1String("VlrAliqIPI"))
        return aplica(FValidaValorIPI(habilitado("VlrAliqIPI"), v));
    if (nome == QLatin1String("AliqIcm"))
        return AliqIcmexit2(habilitado("AliqIcm"), v.aliqIcm);
    if (nome == QLatin1String("BaseIcm"))
        return BaseIcmExit2(habilitado("BaseIcm"), v.baseIcm);
    if (nome == QLatin1String("MostraTipoFisc") && e.preenchido(nome)) {
        const TipoFiscChecado t = MostraTipoFiscChange(e.texto(nome));
        e.defineTexto(S("TipoFisc"), t.codigo);
        if (t.recusa)
            e.defineTexto(nome, {});
        return t.recusa;
    }
    if (um(nome, {"TipoFisc", "MostraTipoFisc"})) {
        const shell::Recusa r = TipoFiscExit2(habilitado("TipoFisc"), e.texto(S("TipoFisc")));
        e.defineTexto(S("MostraTipoFisc"), r.aceita() ? FTextoTipoFisc(e.texto(S("TipoFisc"))) : QString());
        return r;
    }
    if (nome == QLatin1String("CT")) {
        const QString substrib = produto ? produto->texto(u"SUBSTRIB").trimmed() : QString();
        CstChecado c =
            FValidaCST(habilitado("CT"), e.texto(S("CT")), FCstsCadastrados(m_cx, e.texto(S("CT"))),
                       v.baseIcm, v.aliqIcm, substrib, valor("IcmSubstit"));
        if (!c.ct.isEmpty())
            e.defineTexto(S("CT"), c.ct);
        return c.recusa;
    }
    if (nome == QLatin1String("CFOP")) {
        const bool hab = habilitado("CFOP");
        if (shell::Recusa r =
                CFOPExit2(hab, e.texto(S("CFOP")), FCfopsCabecalho(e.texto(S("CCFOP")), e.texto(S("CCFOP2"))),
                          e.texto(S("MostraOperacao"))))
            return r;
        if (e.preenchido(S("NumeroOc")))
            return {};
        QStringList doCst;
        for (const produtos::CfopPermitido &c :
             produtos::FCfopsDoCst(m_cx, FCodigoPreenchido(e.texto(S("CT")), 3)))
            doCst << c.cfop;
        return FValidaCFOPCSTEntrada(e.texto(S("CFOP")), doCst, hab, false);
    }
    if (um(nome, {"LucroST", "BaseSt", "AliqsT"})) {
        const bool hab = e.campo(nome).habilitado;
        const Decimal x = shell::FValorDigitado(e.texto(nome));
        const bool ativo = hab && e.campo(S("Substrib")).marcado;
        const shell::Recusa r = nome == QLatin1String("LucroST")  ? FValidaLucroST(ativo, x)
                                : nome == QLatin1String("AliqsT") ? FValidaAliqST(ativo, x)
                                                                  : FValidaBaseST(ativo, x);
        if (r.aceita())
            calculaValorST();
        return r;
    }
    if (um(nome, {"VlrLucroST", "VlrBaseSt", "VlrAliqSt"})) {
        const bool hab = e.campo(nome).habilitado;
        const Decimal x = shell::FValorDigitado(e.texto(nome));
        shell::Recusa r;
        if (nome == QLatin1String("VlrLucroST"))
            r = FValidaLucroST(hab, x);
        else if (nome == QLatin1String("VlrAliqSt"))
            r = FValidaAliqST(hab, x);
        else
            r = FValidaBaseST(hab, x);
        if (r.campo == nome || r.campo.isEmpty())
            r.campo = nome;
        if (r.aceita())
            recalculaStFora();
        return r;
    }
    return {};
}

shell::Recusa PaginaItens::QuantidadeExit2()
{
    EntradaProdutos &e = m_form.entrada();
    const QString codProd = e.texto(S("CodProd"));
    if (habilitado("Quantidade") && !codProd.isEmpty())
        if (shell::Recusa r = shell::FValidaFracionado(m_cx, codProd, e.texto(S("Quantidade")))) {
            r.campo = S("Quantidade");
            return r;
        }
    EntradaQuantidade q;
    q.habilitado = habilitado("Quantidade");
    q.codProd = codProd;
    q.modoItem = FLetraModoItem(e.modoItem);
    q.quantidade = valor("Quantidade");
    q.decimais = e.parametros().decimaisQtde;
    q.nfOrigem = e.campo(S("NFOrigem")).visivel ? e.texto(S("NFOrigem")) : QString();
    if (e.modoItem == ModoTela::Alteracao) {
        q.quantidadeGravada = FQuantidadeGravadaItem(m_cx, e, codProd);
        // The lots already written off are the least an altered item may keep.
        if (e.parametros().controleLote && e.produtoItem && e.produtoItem->controleLote)
            q.loteConsumido = FTotalLotesMovimentados(m_cx, FChaveEntrada(e), codProd);
    }
    // The serials already typed for the product are the least the quantity may be.
    if (e.parametros().controleSerie && e.produtoItem && e.produtoItem->controleSerie)
        q.seriesDigitadas =
            int(std::count_if(e.seriesItem.begin(), e.seriesItem.end(),
                              [&](const SerieEntrada &s) { return s.codProd.trimmed() == codProd; }));
    if (e.preenchido(S("NumeroOc")) && e.campo(S("NumeroOc")).habilitado)
        if (const auto o =
                FLeOrdemDoProduto(m_cx, e.sessao().CodEmpresaAtual, e.texto(S("NumeroOc")), codProd)) {
            QuantidadeOrdem x;
            x.codProd = codProd;
            x.modoItem = q.modoItem;
            x.quantidade = q.quantidade;
            x.quantidadeAntiga = q.quantidadeGravada;
            x.entregue = o->somas.entregue;
            x.pedida = o->somas.pedida;
            x.bloqueiaMaior = sim(m_cx, "PARAFAT", "BLOQUEIAENTQUANTMAIOROC");
            x.prodNaoCadOC = shell::FValorParametro(m_cx, "PARAFAT", "PRODNAOCADOC").toInt();
            x.percTolerancia =
                shell::FValorDigitado(shell::FValorParametro(m_cx, "PARAFAT", "PERCTOLQTDEOC"));
            x.decimais = q.decimais;
            q.ordem = x;
        }
    // The consignment balance, what the origin invoice still lets return and the return orders' least.
    const SaldosItemDevolucao saldos = FLeSaldosItem(m_cx, e, codProd, {});
    q.saldoConsignado = saldos.saldoConsignado;
    q.devConsig = saldos.devConsig;
    q.devolvivel = saldos.devolvivel;
    ItemChecado c = compras::QuantidadeExit2(q);
    if (c.recusa.aceita() && q.habilitado) {
        const auto minimo = FValidaQtdePedidoDevolucao(codProd, e.texto(S("MostraProduto")), q.quantidade,
                                                       saldos.pedidoDevolucao);
        c.recusa = minimo.recusa;
        c.quantidade = minimo.quantidade;
    }
    if (c.quantidade)
        poe("Quantidade", *c.quantidade, q.decimais);
    if (c.recusa.aceita())
        aoDigitar(S("Quantidade"));
    return c.recusa;
}

shell::Recusa PaginaItens::UnidEntExit2(bool forcar)
{
    EntradaProdutos &e = m_form.entrada();
    if (!habilitado("UnidEnt") || !produto)
        return {};
    const QString unidadeProduto = produto->texto(u"UNIDADEENT").trimmed();
    const QString unid = e.texto(S("UnidEnt")).toUpper();
    if (unid == unidadeProduto)
        return {};
    TFatorConversao f{unid, produto->texto(u"UNIDADESAIDA").trimmed(), fatorConversao,
                      FCodigoMultDiv(fatConvOperacao)};
    // From the item's Ok the factor already given stands; only a missing one is asked.
    if (!forcar || fatorConversao.zero())
        f = TselFatorConversao::PSelecionaFatorConversao(f, &m_form);
    const UnidadeItem u = FAplicaFatorConversao(f, unidadeProduto);
    e.defineTexto(S("UnidEnt"), u.unidEnt);
    fatorConversao = u.fator;
    fatConvOperacao = u.operacao;
    return u.recusa;
}

shell::Recusa PaginaItens::CodProdExit2(bool peloEnter)
{
    EntradaProdutos &e = m_form.entrada();
    const QString kCod = S("CodProd");
    if (!e.campo(kCod).habilitado)
        return {};
    if (peloEnter && !e.preenchido(kCod) && !e.preenchido(S("SegundoCod"))) {
        const std::optional<produtos::ProdutoPesquisado> p = produtos::FPesquisaProduto(&m_form, &m_cx);
        if (!p)
            return shell::Recusa::semTexto(kCod);
        e.defineTexto(kCod, p->codProd);
        e.defineTexto(S("MostraProduto"), p->descricao);
    }
    const QString codigo = e.preenchido(kCod) ? e.texto(kCod) : e.texto(S("SegundoCod"));
    if (codigo.isEmpty())
        return shell::Recusa::de(S("Digite um produto para que possa finalizar a nota."), kCod,
                                 shell::TipoMensagem::Informacao);
    const ProdutoLido lido = FLeProdutoItem(m_cx, e, codigo.toUpper());
    // Several products share the reference: the clerk picks one in the grid (the active, unblocked ones).
    if (peloEnter && lido.achados.quantidade() > 1 && sim(m_cx, "PARAPESQ", "GRIDREFREP")) {
        const std::vector<ProdutoReferencia> linhas =
            FLinhasGridProdRef(FProdutosReferencia(m_cx, e.sessao().CodEmpresaAtual, lido.achados));
        if (!linhas.empty()) {
            m_grade->preenche(
                FCabecalhoGridProdRef(shell::FValorParametro(m_cx, "PARACAD", "CAMPOLIVREFORN1"),
                                      shell::FValorParametro(m_cx, "PARACAD", "CAMPOLIVREPROD1")),
                linhas);
            m_grade->setGeometry(m_grade->parentWidget()->rect());
            m_grade->raise();
            m_grade->show();
            m_grade->setFocus();
            return shell::Recusa::semTexto({});
        }
    }
    const ProdutoChecado c = compras::CodProdExit2(lido.entrada);
    if (c.limpaItem)
        PLimpaItens(e);
    if (c.recusa.recusada()) {
        if (c.recusa.limpaCampo || c.limpaItem)
            for (const char *n : {"CodProd", "MostraProduto", "Descricao2", "SegundoCod"})
                e.defineTexto(S(n), {});
        produto.reset();
        shell::Recusa r = c.recusa;
        r.avisos.insert(r.avisos.begin(), c.avisos.begin(), c.avisos.end());
        r.campo = kCod;
        return r;
    }
    mostraProduto(lido);
    shell::Recusa r;
    r.avisos = c.avisos;
    e.foco = S("Quantidade");
    if (c.quantidadeDaOrdem && peloEnter) {
        // The item pre-filled from the purchase order's rows of the product.
        const int casas = e.parametros().decimaisValor;
        poe("Quantidade", *c.quantidadeDaOrdem, e.parametros().decimaisQtde);
        if (const auto o = FLeOrdemDoProduto(m_cx, e.sessao().CodEmpresaAtual, e.texto(S("NumeroOc")),
                                             e.texto(S("CodProd")))) {
            poe("PrecoNf", shell::FArredonda(casas, o->precoUnit), casas);
            poe("PrecoTotal",
                PTotalizaItem(*c.quantidadeDaOrdem, shell::FArredonda(casas, o->precoUnit), valor("DescVlr")),
                casas);
            poe("AliqIpi", shell::FArredonda(6, o->aliqIpi), 2);
            poe("AliqIcm", shell::FArredonda(2, o->aliqIcms), 2);
            poe("BaseIcm", o->aliqIcms > Decimal() ? produto->decimal(u"BASEICMSREG00") : Decimal(), 2);
        }
        if (e.parametros().bloqueiaAlteracaoQtItemNf) {
            e.campo(S("Quantidade")).habilitado = false;
            e.foco = S("PrecoNf");
        }
    }
    if (e.modoItem == ModoTela::Alteracao) {
        // The stored item opened for alteration: its product stays, the values open.
        e.PCamposEnabled(ParteCampos::Item);
        for (const char *n :
             {"CodProd", "MostraProduto", "Descricao2", "SegundoCod", "BtIncluiProduto", "BtPesqOcItens"})
            e.campo(S(n)).habilitado = false;
        if (e.produtoItem && ((e.parametros().controleSerie && e.produtoItem->controleSerie) ||
                              (e.parametros().controleLote && e.produtoItem->controleLote)))
            e.campo(S("UnidEnt")).habilitado = false;
    }
    if (e.modoItem == ModoTela::Exclusao)
        e.foco = S("BtOkItens");
    // Batches: only an operation that moves stock can take them.
    if (e.produtoItem && e.parametros().controleLote && e.produtoItem->controleLote &&
        (e.modoItem == ModoTela::Inclusao || e.modoItem == ModoTela::Alteracao)) {
        const OperacaoEntrada *op = e.operacaoAtual();
        if (op && op->sim("ATUALEST"))
            e.campo(S("btLote")).habilitado = true;
        else
            r.avisos.push_back(
                {shell::TipoMensagem::Aviso,
                 S("Atenção! O produto informado controla lote, porém não será possível entrar com os dados "
                   "de "
                   "lote no sistema,\rpois o tipo de operação utilizado no cabeçalho da nota não está "
                   "configuradopara atualizar estoque.           \rUtilize um tipo de operação que atualize "
                   "estoque para informar/gravar os dados do(s) lote(s) dos produtos.")});
    }
    return r;
}

void PaginaItens::mostraProduto(const ProdutoLido &lido)
{
    EntradaProdutos &e = m_form.entrada();
    produto = lido.produto;
    const db::Linha &p = *lido.produto;
    const QString cod = p.texto(u"CODPROD").trimmed();
    const bool servico = p.texto(u"TIPOPROD").trimmed() == QLatin1String("S");
    e.defineTexto(S("CodProd"), cod);
    e.defineTexto(S("MostraProduto"), p.texto(u"DESCRICAO").trimmed());
    const QString descricao2 = p.texto(u"DESCRICAO2").trimmed();
    e.campo(S("Descricao2")).habilitado = !descricao2.isEmpty();
    ProdutoItemEntrada pi;
    pi.codProd = cod;
    pi.tipoProd = p.texto(u"TIPOPROD").trimmed();
    pi.grade = p.texto(u"GRADE").trimmed().toInt();
    pi.controleSerie = p.texto(u"CONTROLESERIE").trimmed() == QLatin1String("S");
    pi.controleLote = p.texto(u"CONTROLELOTE").trimmed() == QLatin1String("S");
    e.produtoItem = pi;
    // The second code shown by the key that found the product.
    const produtos::ChavesPesquisa chaves = produtos::FChavesPesquisa(m_cx);
    const QString referencia = p.texto(u"REFERENCIA").trimmed();
    const QString refFabricante = p.texto(u"REFFABRICANTE").trimmed();
    if (lido.chave == QLatin1String(produtos::ChaveReferenciaFabricante))
        e.defineTexto(S("SegundoCod"), refFabricante);
    else if (lido.chave == QLatin1String(produtos::ChaveCodigoProduto) &&
             chaves.Chave1.trimmed() != QLatin1String(produtos::ChaveReferencia) &&
             (chaves.Chave1.trimmed() != QLatin1String(produtos::ChaveCodigoProduto) ||
              chaves.Chave2.trimmed() != QLatin1String(produtos::ChaveReferencia)))
        e.defineTexto(S("SegundoCod"), refFabricante);
    else
        e.defineTexto(S("SegundoCod"), referencia);
    e.defineTexto(S("Descricao2"), descricao2);
    // The grade: a special one moves everything in "0000".
    e.GradeEspecial = pi.grade == 2;
    e.campo(S("lbGradeEspecial")).visivel = e.GradeEspecial;
    e.campo(S("btGrade")).habilitado = pi.grade >= 1 && !e.GradeEspecial;
    const OperacaoEntrada *op = e.operacaoAtual();
    const bool serie = e.parametros().controleSerie && pi.controleSerie && op && op->sim("ATUALEST");
    e.campo(S("BtSerie")).habilitado = serie;
    e.campo(S("BtTrocaSer")).habilitado = serie;
    const bool substrib = p.texto(u"SUBSTRIB").trimmed() == QLatin1String("S");
    const bool inclusao = e.modoItem == ModoTela::Inclusao;
    const bool editando = inclusao || e.modoItem == ModoTela::Alteracao;
    if (editando)
        e.campo(S("chbStFora")).habilitado = substrib;
    if (servico)
        for (const char *n : {"AliqIpi", "LbAliqIpi", "VlrAliqIPI", "LbVlrAliqIPI"}) {
            e.campo(S(n)).habilitado = false;
            if (!S(n).startsWith(QLatin1String("Lb")))
                e.defineTexto(S(n), QStringLiteral("0"));
        }
    // The cost surcharge: not for an operation that keeps the cost, only where the formula uses it.
    const bool gravaCusto =
        e.parametros().gravaCusto.contains(e.texto(S("CodOper"))) && e.preenchido(S("CodOper"));
    const bool acrescimo =
        !gravaCusto && !servico && e.parametros().formulaPC.contains(QLatin1String("MF_ACRESCIMOCUSTO"));
    e.campo(S("AcrescimoCusto")).habilitado = acrescimo;
    e.campo(S("LblAcrescimoCusto")).habilitado = acrescimo;
    if (!acrescimo)
        e.defineTexto(S("AcrescimoCusto"), {});
    if (inclusao) {
        e.defineTexto(S("UnidEnt"), p.texto(u"UNIDADEENT").trimmed());
        e.defineTexto(S("CT"), p.texto(u"CODTRIBUT00").trimmed());
        e.campo(S("Substrib")).habilitado = substrib && valor("IcmSubstit") > Decimal();
        fatorConversao = Decimal();
        fatConvOperacao.clear();
    } else {
        // A stored item: shown as it was saved.
        const db::Resultado itens = FMontaSqlNfEntrI(m_cx, e.sessao().CodEmpresaAtual, e.texto(S("NumeroNf")),
                                                     true, {}, cod, e.texto(S("CodFornec")));
        if (!itens.vazio()) {
            PMostraItem(e, m_cx, itens, 0);
            fatorConversao = itens.primeira().decimal(u"FATORCONVERSAO");
            fatConvOperacao = itens.primeira().texto(u"FATCONV_OPERACAO").trimmed();
        }
    }
    // The ST this item paid outside the invoice, as stored.
    if (const auto st = FAbreNFEntriICmsSt(m_cx, e.sessao().CodEmpresaAtual, e.texto(S("NumeroNf")), cod,
                                           e.texto(S("CodFornec")))) {
        poe("VlrLucroST", st->lucro, 4);
        poe("VlrAliqSt", st->aliq, 2);
        poe("VlrBaseSt", st->base, 2);
        poe("ValorStFora", st->valor, 2);
        e.campo(S("chbStFora")).marcado = true;
        for (const char *n : {"VlrLucroST", "VlrBaseSt", "VlrAliqSt", "ValorStFora"})
            e.campo(S(n)).habilitado = editando;
    }
    // The last purchase beside the item, and its price for a new item where the installation asks.
    const auto ultima = PDadosUltimaEntrada(m_cx, cod, sim(m_cx, "PARACAD", "DADOSESTATISTICOSIPINFENT"));
    m_painel->mostra(ultima);
    e.campo(S("BtDadosUltEnt")).habilitado = true;
    if (const auto preco = FPrecoDaUltimaEntrada(ultima, sim(m_cx, "PARATLM", "PEGAPRECOULTIMAENTRADA"),
                                                 FLetraModoItem(e.modoItem), false, e.texto(S("NumeroOc")),
                                                 e.parametros().decimaisValor))
        poe("PrecoNf", *preco, e.parametros().decimaisValor);
    if (editando) {
        poe("BaseIcm", FBaseIcmAoEntrar(FLetraModoItem(e.modoItem), valor("AliqIcm"), valor("BaseIcm")), 2);
        if (e.texto(S("BaseIcm")) == QLatin1String("0,00"))
            e.defineTexto(S("BaseIcm"), {});
    }
}

void PaginaItens::aoDigitar(const QString &nome)
{
    EntradaProdutos &e = m_form.entrada();
    for (const char *n : {"Quantidade", "PrecoNf", "DescVlr", "PercDesc", "AliqIpi"})
        if (auto *ed = qobject_cast<QLineEdit *>(m_form.controle(S(n))))
            e.defineTexto(S(n), ed->text());
    const int casas = e.parametros().decimaisValor;
    const Decimal preco = valor("PrecoNf");
    if (nome == QLatin1String("DescVlr")) {
        const Decimal d = valor("DescVlr");
        poe("PercDesc",
            !d.zero() && preco > Decimal() ? shell::FArredonda(2, d * Decimal(100) / preco) : Decimal(), 2);
    } else if (nome == QLatin1String("PercDesc")) {
        Decimal p = valor("PercDesc");
        if (p >= Decimal(100)) {
            p = Decimal();
            e.defineTexto(S("PercDesc"), QStringLiteral("0"));
        }
        if (!p.zero())
            poe("DescVlr", shell::FArredonda(casas, preco * p / Decimal(100)), casas);
    }
    if (!habilitado("PrecoTotal") || nome != QLatin1String("AliqIpi"))
        if (valor("Quantidade") > Decimal() && preco > Decimal())
            poe("PrecoTotal", PTotalizaItem(valor("Quantidade"), preco, valor("DescVlr")), casas);
    if (nome == QLatin1String("AliqIpi") || valor("AliqIpi") > Decimal()) {
        const ValoresItem v = valores(false);
        const Decimal base =
            FBaseIpiItem(v.consideraDescontoIPI, v.descPercNota, v.descVlr, v.precoNf, v.quantidade);
        poe("VlrAliqIPI", base * v.aliqIpi / Decimal(100), 2);
    }
    if (e.campo(S("chbStFora")).marcado && e.campo(S("chbStFora")).habilitado)
        recalculaStFora();
    // Only the derived fields change under the clerk's fingers.
    for (const char *n : {"PrecoTotal", "PercDesc", "DescVlr", "VlrAliqIPI", "ValorStFora"})
        if (S(n) != nome)
            if (auto *ed = qobject_cast<QLineEdit *>(m_form.controle(S(n)));
                ed && ed->text() != e.campo(S(n)).texto)
                ed->setText(e.campo(S(n)).texto);
}

void PaginaItens::recalculaStFora()
{
    poe("ValorStFora",
        FValorSTForaNFDaTela(m_form.entrada(),
                             shell::FValorParametro(m_cx, "PARANF", "CONSIDERADESCONTOIPI")),
        2);
}

void PaginaItens::FichaItensShow()
{
    EntradaProdutos &e = m_form.entrada();
    // Two CFOPs in the header: the item chooses its own; one: the item takes it.
    const QString ccfop = QString(e.texto(S("CCFOP"))).remove(QLatin1Char('/')).remove(QLatin1Char(' '));
    const bool editando = e.modoItem == ModoTela::Inclusao || e.modoItem == ModoTela::Alteracao;
    if (ccfop.size() > 5) {
        e.campo(S("CFOP")).habilitado = editando;
        e.campo(S("LabelCFOP")).habilitado = editando;
    } else if (!editando) {
        e.campo(S("CFOP")).habilitado = false;
        e.defineTexto(S("CFOP"), ccfop.trimmed());
    }
    // The calculated totals of what is stored, and the ST comparison only for an invoice with ST.
    PImprimeDiferencas(m_cx, e);
    const bool st = valor("IcmSubstit") > Decimal();
    for (const char *n : {"TotalSubstItens", "TotalSubstCalculado", "DifSubst"})
        e.campo(S(n)).visivel = st;
    if (QWidget *l = m_form.findChild<QWidget *>(S("LbTotalSubst")))
        l->setVisible(st);
    m_form.aplica();
}

void PaginaItens::leTela()
{
    EntradaProdutos &e = m_form.entrada();
    for (const auto &[nome, c] : e.campos()) {
        QWidget *w = m_form.controle(nome);
        if (auto *ed = qobject_cast<QLineEdit *>(w); ed && !ed->isReadOnly())
            e.defineTexto(nome, ed->text());
        else if (auto *cb = qobject_cast<QCheckBox *>(w))
            e.campo(nome).marcado = cb->isChecked();
    }
}

bool PaginaItens::descontoNaBaseST() const
{
    return m_form.entrada().registroEntrada.value(S("DESCBASEICMSST")) == QLatin1String("S");
}

void PaginaItens::calculaValorST()
{
    EntradaProdutos &e = m_form.entrada();
    if (const auto v = PCalculaValorST(e, FNotaSTDaTela(e), descontoNaBaseST(), FProdutoST(m_cx, produto),
                                       shell::FValorParametro(m_cx, "PARANF", "CONSIDERADESCONTOIPI")))
        poe("ValorST", *v, 2);
}

shell::Recusa PaginaItens::SubstribClick()
{
    leTela();
    EntradaProdutos &e = m_form.entrada();
    return PAtualizaCamposST(e, FNotaSTDaTela(e), descontoNaBaseST(), FProdutoST(m_cx, produto),
                             FEstadoFilialEntrada(m_cx, e.sessao().CodEmpresaAtual),
                             shell::FValorParametro(m_cx, "PARANF", "CONSIDERADESCONTOIPI"));
}

void PaginaItens::chbStForaClick()
{
    leTela();
    EntradaProdutos &e = m_form.entrada();
    const bool marcado = e.campo(S("chbStFora")).marcado;
    const char *campos[] = {"VlrLucroST", "VlrBaseSt", "VlrAliqSt", "ValorStFora"};
    for (const char *n : campos)
        e.campo(S(n)).habilitado = marcado;
    if (!marcado) {
        for (const char *n : campos)
            e.defineTexto(S(n), QStringLiteral("0"));
        return;
    }
    // Nothing typed yet: the region's values of the product for the branch's state.
    bool zerados = true;
    for (const char *n : campos)
        zerados = zerados && valor(n).zero();
    if (zerados) {
        const ValoresST v =
            PValoresPadraoSTForaNF(FEstadoFilialEntrada(m_cx, e.sessao().CodEmpresaAtual),
                                   FProdutoST(m_cx, produto).regioes, e.parametros().aliqIcmInterna);
        poe("VlrLucroST", v.lucro, 4);
        poe("VlrBaseSt", v.base, 2);
        poe("VlrAliqSt", v.aliq, 2);
    }
    recalculaStFora();
    e.foco = S("VlrLucroST");
}

std::vector<std::pair<QString, QString>> PaginaItens::cfopsDosItens() const
{
    const EntradaProdutos &e = m_form.entrada();
    std::vector<std::pair<QString, QString>> itens;
    for (const db::Linha &l : FMontaSqlNfEntrI(m_cx, e.sessao().CodEmpresaAtual, e.texto(S("NumeroNf")), true,
                                               {}, {}, e.texto(S("CodFornec"))))
        itens.push_back({l.texto(u"CODPROD").trimmed(), l.texto(u"CFOP").trimmed()});
    return itens;
}

std::optional<shell::Recusa> PaginaItens::FTeclaEscItens()
{
    EntradaProdutos &e = m_form.entrada();
    if (m_grade->isVisible()) {
        m_grade->hide();
        e.foco = S("CodProd");
        return shell::Recusa{};
    }
    if (m_painel->isVisible()) {
        m_painel->sair()->click();
        return shell::Recusa{};
    }
    if (e.pagina != PaginaEntrada::Itens || !e.preenchido(S("NumeroNf")))
        return std::nullopt;
    shell::Recusa r =
        FVerificaCFOPItens(FCfopsCabecalho(e.texto(S("CCFOP")), e.texto(S("CCFOP2"))), cfopsDosItens());
    if (r.aceita()) {
        // The items looked at and the entry open to finalising: Esc finalises it ("&Finaliza NF"); an item
        // being keyed is cancelled, and an entry that cannot be finalised goes back to idle, by the form.
        const bool itemAberto = e.modoItem == ModoTela::Inclusao || e.modoItem == ModoTela::Alteracao ||
                                e.modoItem == ModoTela::Exclusao;
        if (!itemAberto && e.campo(S("BtFinalizaNf")).habilitado && e.campo(S("BtFinalizaNf")).visivel)
            return BtFinalizaNfClick();
        return std::nullopt;
    }
    if (e.campo(S("BtOkItens")).habilitado)
        r.campo = S("BtOkItens");
    return r;
}

shell::Recusa PaginaItens::liberaTotais()
{
    EntradaProdutos &e = m_form.entrada();
    if (!shell::confirma(QStringLiteral("Alerta"), kPerguntaLiberacaoTotais))
        return shell::Recusa::semTexto({});
    QDialog d(&m_form);
    d.setObjectName(S("FLiberacaoTotais"));
    d.setWindowTitle(QStringLiteral("Informe a Senha de Liberação"));
    auto *f = new QFormLayout(&d);
    auto *usuario = new QLineEdit(&d);
    usuario->setObjectName(S("EdUsuario"));
    auto *senha = new QLineEdit(&d);
    senha->setObjectName(S("EdSenha"));
    senha->setEchoMode(QLineEdit::Password);
    f->addRow(QStringLiteral("Usuário:"), usuario);
    f->addRow(QStringLiteral("Senha:"), senha);
    auto *botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    botoes->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Cancelar"));
    f->addRow(botoes);
    connect(botoes, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    if (d.exec() != QDialog::Accepted)
        return shell::Recusa::semTexto({});
    // The release and the row naming who gave it go together.
    m_cx.iniciarTransacao();
    try {
        shell::Recusa r =
            FLiberaTotaisEntrada(m_cx, e.sessao(), usuario->text().trimmed().toUpper(), senha->text(),
                                 e.texto(S("NumeroNf")), e.texto(S("CodFornec")));
        if (r) {
            m_cx.desfazerTransacao();
            if (r.titulo.isEmpty())
                r.titulo = QStringLiteral("Senha Incorreta");
            return r;
        }
        m_cx.confirmarTransacao();
        return {};
    } catch (...) {
        m_cx.desfazerTransacao();
        throw;
    }
}

shell::Recusa PaginaItens::BtFinalizaNfClick()
{
    leTela();
    EntradaProdutos &e = m_form.entrada();
    if (shell::Recusa r =
            FVerificaCFOPItens(FCfopsCabecalho(e.texto(S("CCFOP")), e.texto(S("CCFOP2"))), cfopsDosItens()))
        return r;
    const Totais t =
        FValidaTotais(shell::FValorDigitado(shell::FValorParametro(m_cx, "PARACAD", "TOLDIFNFENTRADA")),
                      shell::FValorParametro(m_cx, "PARACAD", "DIFNFENTRADAPROD"),
                      {valor("DifItens"), valor("DifIcm"), valor("DifIpi"), valor("DifSubst")});
    if (t.recusa)
        return t.recusa;
    shell::mostraAvisos(t.avisos);
    if (t.pedeLiberacao)
        if (shell::Recusa r = liberaTotais())
            return r;
    if (!finalizaEntrada())
        return shell::Recusa::de(
            S("A finalização da nota de entrada não está instalada; a nota não foi finalizada."));
    return finalizaEntrada()(m_form);
}

ResultadoOpcaoEntrada PaginaItens::BtItensClick(ModoTela modo)
{
    EntradaProdutos &e = m_form.entrada();
    if (modo == ModoTela::Inclusao) {
        fatorConversao = Decimal();
        fatConvOperacao.clear();
        produto.reset();
        m_painel->hide();
        return BtIncItensClick(e);
    }
    const bool itens = FEntradaTemItens(m_cx, e);
    // The item on screen: its product and its stored conversion go with the mode.
    if (e.preenchido(S("CodProd"))) {
        const db::Resultado r = FMontaSqlNfEntrI(m_cx, e.sessao().CodEmpresaAtual, e.texto(S("NumeroNf")),
                                                 true, {}, e.texto(S("CodProd")), e.texto(S("CodFornec")));
        if (!r.vazio()) {
            fatorConversao = r.primeira().decimal(u"FATORCONVERSAO");
            fatConvOperacao = r.primeira().texto(u"FATCONV_OPERACAO").trimmed();
        }
        produto = FLeProdutoItem(m_cx, e, e.texto(S("CodProd"))).produto;
    }
    if (modo == ModoTela::Alteracao) {
        static const OperacaoEntrada nenhuma;
        const OperacaoEntrada *op = e.operacaoAtual();
        return BtAltItensClick(e, op ? *op : nenhuma, itens);
    }
    return BtExcItensClick(e, itens);
}

shell::Recusa PaginaItens::BtOkItensClick()
{
    EntradaProdutos &e = m_form.entrada();
    if (e.modoItem != ModoTela::Exclusao) {
        if (shell::Recusa r = CodProdExit2(false))
            return r;
        if (shell::Recusa r = QuantidadeExit2())
            return r;
        for (const char *n : {"PrecoNf", "PrecoTotal", "DescVlr", "PercDesc", "AliqIpi", "VlrAliqIPI",
                              "AliqIcm", "BaseIcm", "TipoFisc", "CT", "CFOP", "UnidEnt"})
            if (shell::Recusa r = campoDoItem(S(n), true))
                return r;
        if (e.campo(S("chbStFora")).marcado)
            if (shell::Recusa r = FValidaSTForaNF(valor("VlrLucroST"), valor("VlrBaseSt"), valor("VlrAliqSt"),
                                                  valor("ValorStFora"))) {
                if (r.campo.isEmpty())
                    r.campo = S("VlrLucroST");
                return r;
            }
    }
    if (!gravaItem())
        return shell::Recusa::de(
            S("A gravação do item da nota de entrada não está instalada; nada foi gravado."), {},
            shell::TipoMensagem::Aviso);
    return gravaItem()(m_form);
}

void PaginaItens::btDadosUltEntClick()
{
    // Read again for the product on screen: the item shown may be another than the one last typed, and a
    // saved item is now its product's last purchase.
    const EntradaProdutos &e = m_form.entrada();
    m_painel->mostra(e.preenchido(S("CodProd"))
                         ? PDadosUltimaEntrada(m_cx, e.texto(S("CodProd")),
                                               sim(m_cx, "PARACAD", "DADOSESTATISTICOSIPINFENT"))
                         : std::nullopt);
    QWidget *ficha = m_form.PageEntProd->widget(1);
    m_painel->adjustSize();
    QWidget *b = m_form.controle(S("BtDadosUltEnt"));
    const int y = b ? std::max(0, b->mapTo(ficha, QPoint(0, 0)).y() - m_painel->height()) : 0;
    m_painel->move(0, y);
    m_painel->raise();
    m_painel->show();
    m_painel->sair()->setFocus();
}

} // namespace compras
