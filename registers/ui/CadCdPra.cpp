#include "CadCdPra.h"

#include "shell/cadastro/Navegacao.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/Editores.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/UtilForms.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <tuple>

namespace cadastros {

namespace {

int inteiro(const QLineEdit *e)
{
    return e->text().trimmed().toInt();
}

Decimal numero(const QLineEdit *e)
{
    if (auto *v = qobject_cast<const shell::EditorValor *>(e))
        return v->valor();
    return shell::FValorDigitado(e->text(), 2);
}

// Room for a column of that many characters in the editor's font.
int larguraPara(const QWidget *w, int caracteres)
{
    return w->fontMetrics().horizontalAdvance(QString(caracteres, QLatin1Char('N'))) + 14;
}

// The description is kept in upper case as it is typed.
void maiusculas(QLineEdit *e)
{
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
        const int p = e->cursorPosition();
        e->setText(t.toUpper());
        e->setCursorPosition(p);
    });
}

// Whole numbers as "###" and amounts as "##.##": a zero shows as an empty field.
QString textoInteiro(int v)
{
    return v == 0 ? QString() : QString::number(v);
}

QString textoNumero(const Decimal &v)
{
    return v.zero() ? QString() : shell::FArredonda(2, v).texto(2, QLatin1Char(','));
}

QWidget *grupoRadio(const QString &nome, const QString &titulo, const QStringList &itens, QWidget *pai)
{
    auto *g = new QGroupBox(titulo, pai);
    g->setObjectName(nome);
    g->setProperty("GrupoRadio", true);
    auto *l = new QHBoxLayout(g);
    for (const QString &i : itens) {
        auto *r = new QRadioButton(i, g);
        l->addWidget(r);
    }
    shell::defineItemGrupoRadio(g, 0);
    return g;
}

} // namespace

TCadCdPra::TCadCdPra(QWidget *parent) : shell::TFrmCadastroBasico(nullptr, parent)
{
    setObjectName(QStringLiteral("CadCdPra"));
    setWindowTitle(QStringLiteral("Cadastro de Prazos de Pagamento"));
    montaCampos();
    // Its fields are its own: Enter from the last one reaches Ok, never Sair, which lost the term.
    ordenaBotoes();
    PConfiguraCadastro(campo(QStringLiteral("CodPrazo")), QStringLiteral("Código;o"), true);
}

void TCadCdPra::montaCampos()
{
    // The field area already has the base's layout: the term's fields go in one widget of their own.
    auto *conteudo = new QWidget(areaCampos());
    conteudo->setObjectName(QStringLiteral("CamposPrazo"));
    if (!areaCampos()->layout())
        new QVBoxLayout(areaCampos());
    areaCampos()->layout()->addWidget(conteudo);
    auto *raiz = new QVBoxLayout(conteudo);
    raiz->setContentsMargins(0, 0, 0, 0);

    // Widgets are created in the order Enter walks them, each with its final parent.
    const auto rotulo = [this](const QString &nome, const QString &texto, QWidget *pai) {
        auto *r = new QLabel(texto, pai);
        m_rotulos[nome] = r;
        return r;
    };
    const auto registra = [this](QLineEdit *e, const QString &nome, int caracteres) {
        e->setObjectName(nome);
        e->setFixedWidth(larguraPara(e, caracteres));
        m_campos[nome] = e;
        return e;
    };
    const auto texto = [&](const QString &nome, int largura, QWidget *pai) {
        auto *e = new QLineEdit(pai);
        e->setMaxLength(largura);
        return registra(e, nome, largura);
    };
    const auto inteiroEd = [&](const QString &nome, int digitos, QWidget *pai) {
        // Negative values are typed on purpose to be refused, except the instalments.
        auto *e = new shell::EditorInteiro(digitos, pai, nome != QLatin1String("NumParcelas"));
        return registra(e, nome, digitos);
    };
    const auto valor = [&](const QString &nome, QWidget *pai) {
        auto *e = new shell::EditorValor(2, pai);
        e->setMaxLength(9);
        return registra(e, nome, 8);
    };

    // Code and descriptions.
    auto *identificacao = new QHBoxLayout;
    raiz->addLayout(identificacao);
    const auto par = [](QBoxLayout *l, QLabel *r, QWidget *e) {
        r->setBuddy(e);
        l->addWidget(r);
        l->addWidget(e);
        l->addSpacing(12);
    };
    {
        QLabel *r = rotulo(QStringLiteral("CodPrazo"), QStringLiteral("Código"), conteudo);
        auto *e = new shell::EditorCodigo(3, conteudo);
        par(identificacao, r, registra(e, QStringLiteral("CodPrazo"), 4));
    }
    {
        QLabel *r = rotulo(QStringLiteral("Descricao"), QStringLiteral("Descrição"), conteudo);
        par(identificacao, r, texto(QStringLiteral("Descricao"), 20, conteudo));
        maiusculas(campo(QStringLiteral("Descricao")));
    }
    {
        QLabel *r =
            rotulo(QStringLiteral("DescPriVenc"), QStringLiteral("Descrição 1º Vencimento"), conteudo);
        QLineEdit *e = texto(QStringLiteral("DescPriVenc"), 15, conteudo);
        e->setToolTip(QStringLiteral("Útil, por exemplo, para contra apresentação."));
        par(identificacao, r, e);
    }
    identificacao->addStretch();

    // Kind of condition, instalments and fixed day, kind of sale.
    auto *condicao = new QHBoxLayout;
    raiz->addLayout(condicao);
    m_grupos[QStringLiteral("rgCondicao")] =
        grupoRadio(QStringLiteral("rgCondicao"), QStringLiteral("Condições de Pagamento"),
                   {QStringLiteral("Prazos"), QStringLiteral("Parcelas")}, conteudo);
    condicao->addWidget(m_grupos[QStringLiteral("rgCondicao")]);
    auto *parcelas = new QWidget(conteudo);
    parcelas->setObjectName(QStringLiteral("PainelParcelas"));
    auto *lp = new QGridLayout(parcelas);
    lp->setContentsMargins(6, 0, 6, 0);
    {
        const std::tuple<const char *, const char *, int> campos[] = {
            {"NumParcelas", "Número de Parcelas", 3},
            {"NumDiaVencer", "Vencer Dia:", 2},
            {"Carencia", "Carência:", 2},
        };
        int coluna = 0;
        for (const auto &[nome, legenda, digitos] : campos) {
            QLabel *r = rotulo(QLatin1String(nome), QString::fromUtf8(legenda), parcelas);
            QLineEdit *e = inteiroEd(QLatin1String(nome), digitos, parcelas);
            r->setBuddy(e);
            lp->addWidget(r, 0, coluna);
            lp->addWidget(e, 1, coluna++);
        }
    }
    condicao->addWidget(parcelas);
    m_grupos[QStringLiteral("rgTipoVenda")] =
        grupoRadio(QStringLiteral("rgTipoVenda"), QStringLiteral("Tipo de Venda:"),
                   {QStringLiteral("À Vista"), QStringLiteral("À Prazo"),
                    QStringLiteral("Financiamento Loja"), QStringLiteral("Financeiras")},
                   conteudo);
    condicao->addWidget(m_grupos[QStringLiteral("rgTipoVenda")]);
    condicao->addStretch();

    // The seven offsets with their shares, one column each.
    auto *grade = new QWidget(conteudo);
    grade->setObjectName(QStringLiteral("GradePrazos"));
    auto *lg = new QGridLayout(grade);
    lg->setContentsMargins(0, 0, 0, 0);
    for (int k = 1; k <= 7; ++k) {
        const QString prazo = QStringLiteral("Prazo%1").arg(k);
        const QString percent = QStringLiteral("Percent%1").arg(k);
        QLabel *rp = rotulo(prazo, QStringLiteral("Prazo %1").arg(k), grade);
        QLineEdit *ep = inteiroEd(prazo, 4, grade);
        ep->setFixedWidth(larguraPara(ep, 8));
        QLabel *rc = rotulo(percent, QStringLiteral("Percentual %1").arg(k), grade);
        QLineEdit *ec = valor(percent, grade);
        rp->setBuddy(ep);
        rc->setBuddy(ec);
        lg->addWidget(rp, 0, k - 1);
        lg->addWidget(ep, 1, k - 1);
        lg->addWidget(rc, 2, k - 1);
        lg->addWidget(ec, 3, k - 1);
    }
    lg->setColumnStretch(7, 1);
    raiz->addWidget(grade);

    // Payment form, charges and the flags the sale forms read.
    auto *valores = new QHBoxLayout;
    raiz->addLayout(valores);
    auto *painelValores = new QWidget(conteudo);
    painelValores->setObjectName(QStringLiteral("PainelValores"));
    auto *lv = new QGridLayout(painelValores);
    lv->setContentsMargins(0, 0, 0, 0);
    {
        QLabel *r = rotulo(QStringLiteral("CodForma"), QStringLiteral("Forma de Pagto"), painelValores);
        m_forma = new shell::EditorPesquisa(
            2,
            [this](const QString &codigo) {
                if (!CnCorvane())
                    return QString();
                const db::Resultado f = CnCorvane()->consultar(
                    QStringLiteral("SELECT DESCFORMA FROM FORPGTO WHERE CODFORMA = :PCODFORMA"),
                    {{QStringLiteral("PCODFORMA"), codigo}});
                return f.vazio() ? QString() : f.primeira().texto(u"DESCFORMA").trimmed();
            },
            painelValores);
        m_forma->setObjectName(QStringLiteral("MostraForma"));
        // The code shows as it is kept once the field is left.
        connect(m_forma->codigo(), &QLineEdit::editingFinished, m_forma, [f = m_forma] {
            if (!f->codigo()->text().trimmed().isEmpty())
                f->codigo()->setText(f->valor());
        });
        registra(m_forma->codigo(), QStringLiteral("CodForma"), 3);
        m_forma->setMinimumWidth(larguraPara(m_forma, 24));
        r->setBuddy(m_forma->codigo());
        lv->addWidget(r, 0, 0);
        lv->addWidget(m_forma, 0, 1, 1, 3);
    }
    {
        const std::pair<const char *, const char *> campos[] = {
            {"AumentoPreco1", "Encargos(%)"},
            {"TxEmissaoBoleto", "R$ Emis Boleto"},
            {"PercAutorizado", "Autoriz(%)"},
            {"PercPerda", "Perda(%)"},
        };
        int i = 0;
        for (const auto &[nome, legenda] : campos) {
            QLabel *r = rotulo(QLatin1String(nome), QString::fromUtf8(legenda), painelValores);
            QLineEdit *e = valor(QLatin1String(nome), painelValores);
            r->setBuddy(e);
            lv->addWidget(r, 1 + i / 2, (i % 2) * 2);
            lv->addWidget(e, 1 + i / 2, (i % 2) * 2 + 1);
            ++i;
        }
        campo(QStringLiteral("AumentoPreco1"))
            ->setToolTip(QStringLiteral("(Aumento em cima do preço de tabela)"));
    }
    valores->addWidget(painelValores);
    valores->addSpacing(18);
    auto *painelMarcas = new QWidget(conteudo);
    painelMarcas->setObjectName(QStringLiteral("PainelMarcas"));
    auto *lm = new QGridLayout(painelMarcas);
    lm->setContentsMargins(0, 0, 0, 0);
    const std::pair<const char *, const char *> marcas[] = {
        {"MudaPrazoMedio", "Validar Prazo Desprezando % Desconto"},
        {"UtilizaConvenio", "Condição Pgto Vinculada à um Convênio"},
        {"GerarCxaTotal", "Gerar Caixa com Valor Total"},
        {"LibCredito", "Utilizado na Liberação de Crédito"},
        {"GeraLancCh", "Gera Lançamento de Cheques"},
    };
    int m = 0;
    for (const auto &[nome, legenda] : marcas) {
        auto *c = new QCheckBox(QString::fromUtf8(legenda), painelMarcas);
        c->setObjectName(QLatin1String(nome));
        m_marcas[QLatin1String(nome)] = c;
        lm->addWidget(c, m % 3, m / 3);
        ++m;
    }
    valores->addWidget(painelMarcas);
    valores->addStretch();

    // Integration with the bank or the cash account.
    m_painelIntegracao = new QGroupBox(QStringLiteral("Tipo de integração"), conteudo);
    m_painelIntegracao->setObjectName(QStringLiteral("GrupoIntegracao"));
    auto *li = new QHBoxLayout(m_painelIntegracao);
    m_grupos[QStringLiteral("rgTipoIntegracao")] =
        grupoRadio(QStringLiteral("rgTipoIntegracao"), QString(),
                   {QStringLiteral("Bancos"), QStringLiteral("Caixa"), QStringLiteral("Receber"),
                    QStringLiteral("Rec. Parc. Única")},
                   m_painelIntegracao);
    li->addWidget(m_grupos[QStringLiteral("rgTipoIntegracao")]);
    {
        auto *painel = new QWidget(m_painelIntegracao);
        auto *lc = new QGridLayout(painel);
        lc->setContentsMargins(0, 0, 0, 0);
        const auto poe = [&](QGridLayout *l, int coluna, const QString &nome, const char *legenda,
                             QWidget *e) {
            QLabel *r = rotulo(nome, QString::fromUtf8(legenda), l->parentWidget());
            r->setBuddy(e);
            l->addWidget(r, 0, coluna);
            l->addWidget(e, 1, coluna);
        };
        // Created in the order they are walked: labels and inputs are children of the same panel.
        QLineEdit *dias = inteiroEd(QStringLiteral("DiasCompensacao"), 5, painel);
        poe(lc, 0, QStringLiteral("DiasCompensacao"), "Dias p/ Compensação", dias);
        m_rotuloDiasCompensacao = m_rotulos[QStringLiteral("DiasCompensacao")];
        // The bank account or the cash account, as the integration kind asks: one page each, the
        // panel keeping its place while neither is asked.
        m_paginasIntegracao = new QStackedWidget(painel);
        m_paginasIntegracao->setObjectName(QStringLiteral("PaginasIntegracao"));
        QSizePolicy politica = m_paginasIntegracao->sizePolicy();
        politica.setRetainSizeWhenHidden(true);
        m_paginasIntegracao->setSizePolicy(politica);
        auto *banco = new QWidget(m_paginasIntegracao);
        banco->setObjectName(QStringLiteral("PaginaBanco"));
        auto *lb = new QGridLayout(banco);
        lb->setContentsMargins(0, 0, 0, 0);
        poe(lb, 0, QStringLiteral("CodBanco"), "Banco",
            registra(new shell::EditorCodigo(4, banco), QStringLiteral("CodBanco"), 5));
        poe(lb, 1, QStringLiteral("CodAgen"), "Agên.",
            registra(new shell::EditorCodigo(5, banco), QStringLiteral("CodAgen"), 6));
        poe(lb, 2, QStringLiteral("Conta"), "Conta", texto(QStringLiteral("Conta"), 15, banco));
        lb->setColumnStretch(3, 1);
        auto *caixa = new QWidget(m_paginasIntegracao);
        caixa->setObjectName(QStringLiteral("PaginaCaixa"));
        auto *lx = new QGridLayout(caixa);
        lx->setContentsMargins(0, 0, 0, 0);
        // The cash account is typed as the Contas Caixa register keys it: seven digits.
        static const shell::CampoCadastro contaCaixa{.campo = QStringLiteral("MostraCx"),
                                                     .tipo = shell::TipoCampo::Pesquisa,
                                                     .largura = 7,
                                                     .rotulo = QStringLiteral("C. Cxa"),
                                                     .somenteDigitos = true};
        m_caixa = static_cast<shell::EditorPesquisa *>(shell::criaEditor(
            contaCaixa,
            [this](const QString &conta) {
                if (!CnCorvane())
                    return QString();
                const db::Resultado r = CnCorvane()->consultar(
                    QStringLiteral("SELECT DESCRICAO FROM PCONTAS WHERE CONTACX = :PCONTACX AND DC = 'C'"),
                    {{QStringLiteral("PCONTACX"), conta}});
                return r.vazio() ? QString() : r.primeira().texto(u"DESCRICAO").trimmed();
            },
            caixa));
        registra(m_caixa->codigo(), QStringLiteral("ContaCxa"), 8);
        m_caixa->setMinimumWidth(larguraPara(m_caixa, 30));
        poe(lx, 0, QStringLiteral("ContaCxa"), "C. Cxa", m_caixa);
        m_rotulos[QStringLiteral("ContaCxa")]->setBuddy(m_caixa->codigo());
        lx->setColumnStretch(1, 1);
        m_paginasIntegracao->addWidget(banco);
        m_paginasIntegracao->addWidget(caixa);
        lc->addWidget(m_paginasIntegracao, 0, 1, 2, 1, Qt::AlignTop);
        li->addWidget(painel);
    }
    li->addStretch();
    raiz->addWidget(m_painelIntegracao);
    raiz->addStretch(1);

    for (QRadioButton *r : grupo(QStringLiteral("rgCondicao"))->findChildren<QRadioButton *>())
        connect(r, &QRadioButton::clicked, this, [this] {
            if (!FUltimaTeclaEsc())
                PHabilitaCondicao();
        });
    // Clicked or chosen with the arrows.
    for (QRadioButton *r : grupo(QStringLiteral("rgTipoIntegracao"))->findChildren<QRadioButton *>())
        connect(r, &QRadioButton::toggled, this, [this](bool marcado) {
            if (marcado)
                PMostraIntegracao();
        });
    connect(campo(QStringLiteral("NumDiaVencer")), &QLineEdit::editingFinished, this,
            [this] { PHabilitaCondicao(); });
    connect(GridPesq(), &QTableWidget::itemSelectionChanged, this, [this] {
        const int l = GridPesq()->currentRow();
        if (l >= 0 && GridPesq()->item(l, 1) && prazos())
            m_atual = prazos()->localiza(GridPesq()->item(l, 1)->text());
    });
}

QLineEdit *TCadCdPra::campo(const QString &nome) const
{
    const auto it = m_campos.find(nome);
    return it == m_campos.end() ? nullptr : it->second;
}

QCheckBox *TCadCdPra::marca(const QString &nome) const
{
    const auto it = m_marcas.find(nome);
    return it == m_marcas.end() ? nullptr : it->second;
}

QWidget *TCadCdPra::grupo(const QString &nome) const
{
    const auto it = m_grupos.find(nome);
    return it == m_grupos.end() ? nullptr : it->second;
}

TCadastroPrazos *TCadCdPra::prazos()
{
    if (!m_prazos && CnCorvane())
        m_prazos.emplace(*CnCorvane());
    return m_prazos ? &*m_prazos : nullptr;
}

void TCadCdPra::showEvent(QShowEvent *evento)
{
    if (TCadastroPrazos *p = prazos()) {
        executa([p] { p->PGaranteAVista(); });
        const db::Resultado r = CnCorvane()->consultar(QStringLiteral("SELECT * FROM PARACAD"));
        m_integracao = !r.vazio() && r.primeira().temColuna(u"HABILITACAMPOSINTEGCONDPAG") &&
                       r.primeira().texto(u"HABILITACAMPOSINTEGCONDPAG") == QLatin1String("S");
    }
    m_painelIntegracao->setVisible(m_integracao);
    marca(QStringLiteral("GeraLancCh"))->setVisible(m_integracao);
    const bool vd2 = shell::globais().CodSistema == QLatin1String("VD2");
    for (const QString &n : {QStringLiteral("PercAutorizado"), QStringLiteral("PercPerda")}) {
        campo(n)->setVisible(vd2);
        m_rotulos[n]->setVisible(vd2);
    }
    shell::TFrmCadastroBasico::showEvent(evento);
    // The child window was sized before the parameters hid fields, and a size saved under another
    // layout may be restored: the fields' own size wins, with no empty band and nothing cut.
    if (auto *janela = qobject_cast<QMdiSubWindow *>(parentWidget()); janela && !m_ajustado) {
        m_ajustado = true;
        layout()->activate();
        janela->adjustSize();
        if (const QWidget *area = janela->parentWidget())
            janela->resize(janela->size().boundedTo(area->size()));
    }
}

// ---------------------------------------------------------------- screen

void TCadCdPra::PLimpaCampos(QObject *componente)
{
    shell::TFrmCadastroBasico::PLimpaCampos(componente);
    if (componente != this)
        return;
    m_atual.reset();
    m_comMovimento = false;
    if (m_rotuloDiasCompensacao)
        PMostraIntegracao(); // "Bancos" again: its page, no compensation days
    if (Modo() == shell::ModoTela::Inclusao && prazos())
        campo(QStringLiteral("CodPrazo"))->setText(prazos()->FGeraChave());
}

void TCadCdPra::PHabilitaCampos(QObject *componente, bool habilita)
{
    shell::TFrmCadastroBasico::PHabilitaCampos(componente, habilita);
    if (componente == this && habilita)
        PHabilitaCondicao();
}

void TCadCdPra::PHabilitaCondicao()
{
    if (!campo(QStringLiteral("Descricao"))->isEnabled())
        return; // nothing is being edited
    const bool parcelas = shell::itemGrupoRadio(grupo(QStringLiteral("rgCondicao"))) == 1;
    const bool diaFixo = inteiro(campo(QStringLiteral("NumDiaVencer"))) > 0;
    // The offsets of a term used by documents must stay as the documents were made.
    const bool prazosEditaveis = !parcelas && !diaFixo && !m_comMovimento;
    for (int k = 1; k <= 7; ++k)
        for (const QString &n : {QStringLiteral("Prazo%1").arg(k), QStringLiteral("Percent%1").arg(k)}) {
            campo(n)->setEnabled(prazosEditaveis);
            if (!prazosEditaveis && !m_comMovimento)
                campo(n)->clear();
        }
    campo(QStringLiteral("NumParcelas"))->setEnabled(parcelas);
    if (!parcelas)
        campo(QStringLiteral("NumParcelas"))->clear();
    campo(QStringLiteral("NumDiaVencer"))->setEnabled(!m_comMovimento);
    campo(QStringLiteral("Carencia"))->setEnabled(!m_comMovimento);
}

void TCadCdPra::PMostraIntegracao()
{
    const int tipo = shell::itemGrupoRadio(grupo(QStringLiteral("rgTipoIntegracao")));
    const bool dias = tipo == 2 || tipo == 3;
    m_rotuloDiasCompensacao->setVisible(dias);
    campo(QStringLiteral("DiasCompensacao"))->setVisible(dias);
    if (!dias)
        campo(QStringLiteral("DiasCompensacao"))->clear();
    // The bank fields for "Bancos", the cash account for "Caixa", neither for the receivables.
    m_paginasIntegracao->setVisible(tipo == 0 || tipo == 1);
    if (tipo == 0 || tipo == 1)
        m_paginasIntegracao->setCurrentIndex(tipo);
}

void TCadCdPra::PMostraDados()
{
    if (!m_atual)
        return;
    const TDadosPrazo &d = *m_atual;
    campo(QStringLiteral("CodPrazo"))->setText(d.codPrazo);
    campo(QStringLiteral("Descricao"))->setText(d.descricao);
    campo(QStringLiteral("DescPriVenc"))->setText(d.descPriVenc);
    campo(QStringLiteral("NumParcelas"))->setText(textoInteiro(d.numParcelas));
    for (int k = 1; k <= 7; ++k) {
        campo(QStringLiteral("Prazo%1").arg(k))->setText(textoInteiro(d.prazo[std::size_t(k - 1)]));
        campo(QStringLiteral("Percent%1").arg(k))->setText(textoNumero(d.percent[std::size_t(k - 1)]));
    }
    m_forma->defineValor(d.codForma);
    campo(QStringLiteral("NumDiaVencer"))->setText(textoInteiro(d.vencerNoDia));
    campo(QStringLiteral("Carencia"))->setText(textoInteiro(d.carencia));
    campo(QStringLiteral("AumentoPreco1"))->setText(textoNumero(d.aumentoPreco1));
    campo(QStringLiteral("PercAutorizado"))->setText(textoNumero(d.percAutorizado));
    campo(QStringLiteral("PercPerda"))->setText(textoNumero(d.percPerda));
    campo(QStringLiteral("TxEmissaoBoleto"))->setText(textoNumero(d.txEmissaoBoleto));
    marca(QStringLiteral("GeraLancCh"))->setChecked(d.geraLancCh);
    marca(QStringLiteral("MudaPrazoMedio"))->setChecked(d.mudaPrazoMedio);
    marca(QStringLiteral("UtilizaConvenio"))->setChecked(d.utilizaConvenio);
    marca(QStringLiteral("GerarCxaTotal"))->setChecked(d.gerarCxaTotal);
    marca(QStringLiteral("LibCredito"))->setChecked(d.libCredito);
    shell::defineItemGrupoRadio(grupo(QStringLiteral("rgCondicao")), d.numParcelas >= 1 ? 1 : 0);
    for (QRadioButton *r : grupo(QStringLiteral("rgTipoVenda"))->findChildren<QRadioButton *>()) {
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
    shell::defineItemGrupoRadio(grupo(QStringLiteral("rgTipoVenda")), d.tipoVenda);
    shell::defineItemGrupoRadio(grupo(QStringLiteral("rgTipoIntegracao")), d.tipoIntegracao - 1);
    campo(QStringLiteral("DiasCompensacao"))->setText(textoInteiro(d.diasCompensacao));
    m_caixa->defineValor(d.contaCx);
    campo(QStringLiteral("CodBanco"))->setText(d.codBanco);
    campo(QStringLiteral("CodAgen"))->setText(d.codAgen);
    campo(QStringLiteral("Conta"))->setText(d.conta);
    PMostraIntegracao();
}

TDadosPrazo TCadCdPra::dadosDaTela() const
{
    TDadosPrazo d;
    d.codPrazo = campo(QStringLiteral("CodPrazo"))->text().trimmed();
    d.descricao = campo(QStringLiteral("Descricao"))->text();
    d.descPriVenc = campo(QStringLiteral("DescPriVenc"))->text();
    d.numParcelas = inteiro(campo(QStringLiteral("NumParcelas")));
    for (int k = 1; k <= 7; ++k) {
        d.prazo[std::size_t(k - 1)] = inteiro(campo(QStringLiteral("Prazo%1").arg(k)));
        d.percent[std::size_t(k - 1)] = numero(campo(QStringLiteral("Percent%1").arg(k)));
    }
    d.codForma = m_forma->valor(); // zero-padded to its two digits
    d.vencerNoDia = inteiro(campo(QStringLiteral("NumDiaVencer")));
    d.carencia = inteiro(campo(QStringLiteral("Carencia")));
    d.aumentoPreco1 = numero(campo(QStringLiteral("AumentoPreco1")));
    d.percAutorizado = numero(campo(QStringLiteral("PercAutorizado")));
    d.percPerda = numero(campo(QStringLiteral("PercPerda")));
    d.txEmissaoBoleto = numero(campo(QStringLiteral("TxEmissaoBoleto")));
    d.geraLancCh = marca(QStringLiteral("GeraLancCh"))->isChecked();
    d.mudaPrazoMedio = marca(QStringLiteral("MudaPrazoMedio"))->isChecked();
    d.utilizaConvenio = marca(QStringLiteral("UtilizaConvenio"))->isChecked();
    d.gerarCxaTotal = marca(QStringLiteral("GerarCxaTotal"))->isChecked();
    d.libCredito = marca(QStringLiteral("LibCredito"))->isChecked();
    d.tipoVenda = shell::itemGrupoRadio(grupo(QStringLiteral("rgTipoVenda")));
    d.tipoIntegracao = shell::itemGrupoRadio(grupo(QStringLiteral("rgTipoIntegracao"))) + 1;
    d.diasCompensacao = inteiro(campo(QStringLiteral("DiasCompensacao")));
    d.contaCx = m_caixa->valor();
    d.codBanco = campo(QStringLiteral("CodBanco"))->text().trimmed();
    d.codAgen = campo(QStringLiteral("CodAgen"))->text().trimmed();
    d.conta = campo(QStringLiteral("Conta"))->text().trimmed();
    return d;
}

bool TCadCdPra::recusa(const RecusaPrazo &r)
{
    for (const QString &n : r.limpar)
        if (QLineEdit *e = campo(n))
            e->clear();
    shell::mostraRecusa(this, r);
    if (QWidget *w = campo(r.campo) ? static_cast<QWidget *>(campo(r.campo)) : marca(r.campo)) {
        // Asked while the focus is leaving a field: put it back once that ends.
        QTimer::singleShot(0, w, [w] {
            if (w->isEnabled() && w->isVisible())
                w->setFocus();
        });
    }
    return false;
}

// ---------------------------------------------------------------- key, saving, deleting

bool TCadCdPra::teclaGrade(QKeyEvent *evento)
{
    QTableWidget *g = GridPesq();
    const int k = evento->key();
    if (k == Qt::Key_Escape || k == Qt::Key_Up || k == Qt::Key_Down) {
        m_textoPesquisa.clear();
        return false;
    }
    if (k == Qt::Key_Delete) {
        const int l = g->currentRow();
        if (l < 0 || !g->item(l, 1) || !prazos())
            return true;
        const QString codigo = g->item(l, 1)->text();
        if (!shell::confirma(QStringLiteral("Confirmação"),
                             QStringLiteral("Confirma a exclusão deste prazo de pagamento?")))
            return true;
        executa([this, &codigo] {
            db::Transacao t(*CnCorvane());
            prazos()->exclui(codigo, shell::globais().UsarIntegracao);
            t.confirmar();
        });
        PPreencheGradePesquisa();
        return true;
    }
    const QString texto = evento->text();
    if (texto.isEmpty() || !texto.at(0).isPrint())
        return false;
    // Each typed character moves to the nearest description at or after the text.
    m_textoPesquisa += texto;
    int alvo = 0;
    for (int i = 0; i < g->rowCount(); ++i)
        if (g->item(i, 0) && g->item(i, 0)->text().compare(m_textoPesquisa, Qt::CaseInsensitive) >= 0) {
            alvo = i;
            break;
        }
    if (g->rowCount() > 0)
        g->selectRow(alvo);
    return true;
}

bool TCadCdPra::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress && (objeto == GridPesq() || objeto == GridPesq()->viewport()) &&
        GridPesq()->isVisible() && teclaGrade(static_cast<QKeyEvent *>(evento)))
        return true;
    QLineEdit *chave = campo(QStringLiteral("CodPrazo"));
    if (objeto == chave && evento->type() == QEvent::FocusOut && FUltimaTeclaEnter() && chave->isEnabled()) {
        QString codigo = chave->text();
        if (const auto r = TCadastroPrazos::FValidaChave(codigo)) {
            chave->clear();
            recusa(*r);
            chave->setFocus();
            return false;
        }
        chave->setText(codigo);
    }
    // Each field is checked when it is left with Enter, and again by Ok.
    auto *e = qobject_cast<QLineEdit *>(objeto);
    if (e && e != chave && evento->type() == QEvent::FocusOut && FUltimaTeclaEnter() && e->isEnabled() &&
        e->isVisible() && campo(e->objectName()) == e) {
        const TDadosPrazo d = dadosDaTela();
        std::optional<RecusaPrazo> r = TCadastroPrazos::FValidaCampo(d, e->objectName());
        if (!r && prazos())
            if (auto ref = prazos()->FValidaReferencias(d, shell::globais().CodEmpresaAtual);
                ref && ref->campo == e->objectName())
                r = ref;
        if (r)
            recusa(*r);
    }
    return shell::TFrmCadastroBasico::eventFilter(objeto, evento);
}

bool TCadCdPra::FLocalizaChave()
{
    QString codigo = campo(QStringLiteral("CodPrazo"))->text();
    if (TCadastroPrazos::FValidaChave(codigo) || !prazos())
        return false;
    campo(QStringLiteral("CodPrazo"))->setText(codigo);
    m_atual = prazos()->localiza(codigo);
    m_comMovimento = m_atual && Modo() == shell::ModoTela::Alteracao && prazos()->FExisteMovimento(codigo);
    return m_atual.has_value();
}

bool TCadCdPra::FValidaDados()
{
    if (maquina().chaveHabilitada()) {
        QString codigo = campo(QStringLiteral("CodPrazo"))->text();
        if (const auto r = TCadastroPrazos::FValidaChave(codigo))
            return recusa(*r);
        campo(QStringLiteral("CodPrazo"))->setText(codigo);
    }
    if (!maquina().FValidaChave())
        return false;
    const TDadosPrazo d = dadosDaTela();
    if (const auto r = TCadastroPrazos::FValidaCampos(d))
        return recusa(*r);
    if (prazos())
        if (const auto r = prazos()->FValidaReferencias(d, shell::globais().CodEmpresaAtual))
            return recusa(*r);
    return true;
}

void TCadCdPra::PGravaDados()
{
    if (TCadastroPrazos *p = prazos())
        p->grava(dadosDaTela(), Modo() == shell::ModoTela::Inclusao, shell::globais().UsarIntegracao);
}

void TCadCdPra::PExcluiRegistroAtual()
{
    if (TCadastroPrazos *p = prazos(); p && m_atual)
        p->exclui(m_atual->codPrazo, shell::globais().UsarIntegracao);
}

void TCadCdPra::mostra(const QString &codigo)
{
    if (prazos()) {
        m_atual = prazos()->localiza(codigo);
        PMostraDados();
    }
}

void TCadCdPra::mostraVizinho(shell::Sentido sentido)
{
    if (!prazos() || !m_atual)
        return;
    if (const std::optional<QString> codigo =
            shell::FChaveVizinha(prazos()->chaves(), m_atual->codPrazo, sentido))
        mostra(*codigo);
}

void TCadCdPra::PProximoRegistro()
{
    mostraVizinho(shell::Sentido::Proximo);
}

void TCadCdPra::PRegistroAnterior()
{
    mostraVizinho(shell::Sentido::Anterior);
}

void TCadCdPra::PPreencheGradePesquisa()
{
    if (!CnCorvane())
        return;
    // By description, as the index CONDPAG2 orders it.
    const db::Resultado r = CnCorvane()->consultar(QStringLiteral(
        "SELECT DESCRICAO, CODPRAZO, PRAZO1, PRAZO2, PRAZO3, PRAZO4, PRAZO5, PRAZO6, PRAZO7, PERCENT1, "
        "PERCENT2, "
        "PERCENT3, PERCENT4, PERCENT5, PERCENT6, PERCENT7, AUMENTOPRECO1 FROM CONDPAG ORDER BY DESCRICAO"));
    QStringList titulos{QStringLiteral("Descrição"), QStringLiteral("Código do Prazo")};
    for (int k = 1; k <= 7; ++k)
        titulos << QStringLiteral("Prazo %1").arg(k);
    for (int k = 1; k <= 7; ++k)
        titulos << QStringLiteral("Percentual %1").arg(k);
    titulos << QStringLiteral("Encargos");
    m_textoPesquisa.clear();
    QTableWidget *g = GridPesq();
    g->clear();
    g->setColumnCount(int(titulos.size()));
    g->setHorizontalHeaderLabels(titulos);
    g->setRowCount(r.quantidade());
    for (int i = 0; i < r.quantidade(); ++i)
        for (int c = 0; c < titulos.size(); ++c)
            // Shares and the surcharge as the form shows them ("33,33"), not as stored.
            g->setItem(
                i, c,
                new QTableWidgetItem(
                    c >= 9 ? shell::FArredonda(2, db::paraDecimal(r[i].valor(c))).texto(2, QLatin1Char(','))
                           : db::paraTexto(r[i].valor(c)).trimmed()));
    if (r.quantidade() > 0)
        g->selectRow(0);
}

void TCadCdPra::imprimeLista()
{
    shell::PedidoLista p =
        shell::FPedidoListaAtual(shell::sessaoAtual(), QStringLiteral("Relatorio Prazo de Pagamento"));
    p.largura = 160;
    p.opcaoMenu = objectName();
    if (TCadastroPrazos *pr = prazos())
        p.linhas = pr->linhasLista();
    if (shell::impressoraListaCadastro())
        shell::impressoraListaCadastro()(p);
}

} // namespace cadastros
