#include "Vendedores.h"
#include "Convenios.h"

#include "Fornecedores.h"
#include "Rotulos.h"
#include "clients/FichaCadastral.h"

#include "printing/ui/ImprimirEtiqueta.h"
#include "printing/ui/TabEtqConfig.h"
#include "registers/Parceiros.h"
#include "registers/PesquisaParceiros.h"
#include "registers/ui/FormDoMenu.h"
#include "registers/ui/Parceiros.h"
#include "registers/ui/PesquisaParceiros.h"
#include "shell/db/Transacoes.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/Editores.h"
#include "shell/ui/JanelasAbertas.h"
#include "shell/ui/ListaAoLado.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"
#include "suppliers/MensagensFornecedores.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace fornecedores {

namespace {

QLineEdit *linha(QWidget *editor)
{
    if (auto *l = qobject_cast<QLineEdit *>(editor))
        return l;
    return editor ? editor->findChild<QLineEdit *>() : nullptr;
}

void avisa(const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"), texto);
}

void informa(const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"), texto);
}

// Amounts and percentages as typed; what is no number throws.
Decimal decimalDe(const QLineEdit *e)
{
    return shell::FTextoParaValor(e->text().trimmed(), 2);
}

QString textoDecimal(const Decimal &d)
{
    return shell::FFormataNumero(QStringLiteral("###,##0.00"), d).trimmed();
}

QLineEdit *editorNumerico(QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    // Digits and the decimal comma only: no sign, no letters.
    e->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*,?[0-9]{0,2}")), e));
    e->setAlignment(Qt::AlignRight);
    return e;
}

// A mode button of the goal screens, its F-key shown on the tooltip.
QPushButton *botaoModo(QWidget *pai, const char *texto, const char *tecla)
{
    auto *b = new QPushButton(QString::fromUtf8(texto), pai);
    b->setToolTip(QString::fromUtf8(tecla) + QStringLiteral(" - ") + QString::fromUtf8(texto));
    return b;
}

} // namespace

// ---------------------------------------------------------------- the register

TFCdVende::TFCdVende(QWidget *parent) : TFrmCadastroBasico(&descricaoVendedores(), parent)
{
    setObjectName(QStringLiteral("FCdVende"));
    // Passwords are typed hidden and never shown back.
    for (const char *campo : {"SENHATRANSF", "SENHAFARMPOP"})
        if (QLineEdit *l = linha(editor(QLatin1String(campo))))
            l->setEchoMode(QLineEdit::Password);
    // Lunch times are typed through "99:99:99" and stored as their six digits.
    for (const char *campo : {"HORAINI", "HORAFIM"})
        if (QLineEdit *l = linha(editor(QLatin1String(campo))))
            l->setInputMask(QStringLiteral("99:99:99"));
    if (auto *tipo = qobject_cast<QComboBox *>(editor(QStringLiteral("TIPOVENDEDOR")))) {
        connect(tipo, &QComboBox::currentIndexChanged, this, [this] { aplicaTipo(); });
        tipo->setToolTip(QStringLiteral("Atendente: frentista da pista"));
    }
    // The document is typed free and shown under the mask of its length, as the client's is (see
    // eventFilter: the form sees every event of the application).
    if (QWidget *e = editor(QStringLiteral("CODFORNEC")))
        for (QLineEdit *l : e->findChildren<QLineEdit *>())
            l->installEventFilter(this);

    auto *barra = new QWidget(areaCampos());
    auto *h = new QHBoxLayout(barra);
    h->setContentsMargins(0, 0, 0, 0);
    auto *rotuloPreco = new QLabel(QStringLiteral("Preço:"), barra);
    h->addWidget(rotuloPreco);
    CBPrecoVendedor = new QComboBox(barra);
    CBPrecoVendedor->setObjectName(QStringLiteral("CBPrecoVendedor"));
    CBPrecoVendedor->addItem(QString(), QString());
    for (int i = 0; i < legendasPrecoVendedor().size(); ++i)
        CBPrecoVendedor->addItem(legendasPrecoVendedor().at(i), codigosPrecoVendedor().at(i));
    h->addWidget(CBPrecoVendedor);
    m_rotuloPreco = rotuloPreco;
    m_rotuloNivel = new QLabel(QStringLiteral("Níveis:"), barra);
    h->addWidget(m_rotuloNivel);
    Nivel = new QSpinBox(barra);
    Nivel->setRange(1, 10);
    h->addWidget(Nivel);
    btnComissao = new QPushButton(QStringLiteral("Comissões"), barra);
    btnComissao->setToolTip(QStringLiteral("Informar valores ou percentuais de comissionamento"));
    h->addWidget(btnComissao);
    btnImportar = new QPushButton(QStringLiteral("Importar"), barra);
    btnImportar->setToolTip(QStringLiteral("Importar dados do Fornecedor"));
    h->addWidget(btnImportar);
    btMeta = new QPushButton(QStringLiteral("Metas"), barra);
    h->addWidget(btMeta);
    BtEtiqueta = new QPushButton(QStringLiteral("Etiquetas"), barra);
    BtEtiqueta->setToolTip(QStringLiteral("Etiquetas"));
    h->addWidget(BtEtiqueta);
    h->addStretch();
    if (areaCampos()->layout())
        areaCampos()->layout()->addWidget(barra);
    connect(btnComissao, &QPushButton::clicked, this, [this] { executa([this] { btnComissaoClick(); }); });
    // A CEP typed before the address fills it.
    if (auto *cep = qobject_cast<QLineEdit *>(editor(QStringLiteral("CEP"))))
        connect(cep, &QLineEdit::editingFinished, this, [this] {
            if ((Modo() == shell::ModoTela::Inclusao || Modo() == shell::ModoTela::Alteracao) && CnCorvane())
                executa([this] {
                    preencheDoCep(*CnCorvane(), [this](const QString &campo) { return editor(campo); });
                });
        });
    connect(btnImportar, &QPushButton::clicked, this, [this] { executa([this] { btnImportarClick(); }); });
    for (auto [campo, lista] :
         {std::pair{"CODSUPERVISOR", &ListaSupervisor}, std::pair{"CODCIDADE", &ListaCidade}}) {
        auto *e = qobject_cast<shell::EditorPesquisa *>(editor(QLatin1String(campo)));
        auto *fileira = e ? qobject_cast<QBoxLayout *>(e->layout()) : nullptr;
        if (!fileira)
            continue;
        auto *cb = new QComboBox(e);
        cb->setObjectName(QLatin1String(campo) + QStringLiteral("_LISTA"));
        cb->setProperty("Lookup", true); // clearing the fields keeps the rows
        cb->setMinimumContentsLength(25);
        // Right after the code, before the "+" the base put there.
        fileira->insertWidget(1, cb);
        *lista = cb;
        shell::EditorCodigo *codigo = e->codigo();
        connect(cb, &QComboBox::activated, codigo, [cb, codigo](int i) {
            codigo->setText(cb->itemData(i).toString());
            codigo->setFocus();
        });
        connect(codigo, &QLineEdit::textChanged, cb, [cb](const QString &t) {
            const QSignalBlocker b(cb);
            const int i = t.trimmed().isEmpty() ? -1 : cb->findData(t.trimmed());
            cb->setCurrentIndex(std::max(0, i));
        });
    }
    if (auto *estado = linha(editor(QStringLiteral("ESTADO"))))
        connect(estado, &QLineEdit::editingFinished, this, [this] { preencheCidades(); });
    connect(btMeta, &QPushButton::clicked, this, [this] { executa([this] { btMetaClick(); }); });
    connect(BtEtiqueta, &QPushButton::clicked, this, [this] { executa([this] { BtEtiquetaClick(); }); });
    // The city and work-area registers open beside this one, each kept once.
    ligaBotao(QStringLiteral("BtIncluiCidade"), [] {
        shell::janelaUnica<cadastros::TCadCid>([] { return new cadastros::TCadCid; })->mostra();
    });
    ligaBotao(QStringLiteral("BtIncluiPraca"), [] {
        shell::janelaUnica<cadastros::TFCdPracTr>([] { return new cadastros::TFCdPracTr; })->mostra();
    });
    // The second panel tells, during an Inclusão, how the address is found by its CEP.
    if (QLabel *dica = painelStatus(1)) {
        dica->setMinimumWidth(0);
        dica->setMaximumWidth(QWIDGETSIZE_MAX);
        BarraStatus()->removeWidget(dica);
        BarraStatus()->addWidget(dica, 1);
        dica->show();
        QFont negrito = dica->font();
        negrito.setBold(true);
        dica->setFont(negrito);
    }
    montaPainelPesquisa();
    aplicaTipo();
}

void TFCdVende::montaPainelPesquisa()
{
    PainelPesquisa = new QWidget(this);
    PainelPesquisa->setObjectName(QStringLiteral("PainelPesquisa"));
    auto *linha = new QHBoxLayout(PainelPesquisa);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->addWidget(new QLabel(QStringLiteral("Vendedor:"), PainelPesquisa));
    Vendedor = new QLineEdit(PainelPesquisa);
    Vendedor->setObjectName(QStringLiteral("Vendedor"));
    Vendedor->setMaxLength(40);
    connect(Vendedor, &QLineEdit::textEdited, Vendedor, [this](const QString &t) {
        const int cursor = Vendedor->cursorPosition();
        Vendedor->setText(t.toUpper());
        Vendedor->setCursorPosition(cursor);
    });
    linha->addWidget(Vendedor, 2);
    linha->addWidget(new QLabel(QStringLiteral("Praça:"), PainelPesquisa));
    CodPracaPesq = new QLineEdit(PainelPesquisa);
    CodPracaPesq->setObjectName(QStringLiteral("CodPracaPesq"));
    CodPracaPesq->setMaxLength(4);
    CodPracaPesq->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), CodPracaPesq));
    CodPracaPesq->setMaximumWidth(CodPracaPesq->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 6 + 14);
    linha->addWidget(CodPracaPesq);
    ListaPracaPesq = shell::FListaRecarregadaAoLado(
        CodPracaPesq, [this] { return CnCorvane() ? FListaPracas(*CnCorvane()) : shell::LinhasLista{}; },
        [this] {
            if (QAbstractButton *b = m_tiposPesquisa->checkedButton())
                b->setFocus();
        });
    ListaPracaPesq->setObjectName(QStringLiteral("ListaPracaPesq"));
    ListaPracaPesq->setMinimumContentsLength(20);
    rgrTipoVend = new QGroupBox(QStringLiteral("Tipo"), PainelPesquisa);
    rgrTipoVend->setObjectName(QStringLiteral("rgrTipoVend"));
    auto *tipos = new QHBoxLayout(rgrTipoVend);
    m_tiposPesquisa = new QButtonGroup(rgrTipoVend);
    const QStringList legendas{QStringLiteral("Todos"), QStringLiteral("Vendedor"),
                               QStringLiteral("Atendente"), QStringLiteral("Colaboradores"),
                               QStringLiteral("Supervisor")};
    for (int i = 0; i < legendas.size(); ++i) {
        auto *r = new QRadioButton(legendas[i], rgrTipoVend);
        tipos->addWidget(r);
        m_tiposPesquisa->addButton(r, i);
    }
    m_tiposPesquisa->button(0)->setChecked(true);
    linha->addWidget(rgrTipoVend);
    BtPesquisa = new QPushButton(QStringLiteral("&Pesquisa"), PainelPesquisa);
    BtPesquisa->setObjectName(QStringLiteral("BtPesquisa"));
    linha->addWidget(BtPesquisa);
    connect(BtPesquisa, &QPushButton::clicked, this, [this] { executa([this] { BtPesquisaClick(); }); });
    PainelPesquisa->setFocusProxy(Vendedor);
    definePainelPesquisa(PainelPesquisa);
}

bool TFCdVende::conferePracaPesquisa()
{
    db::Conexao *c = CnCorvane();
    if (!c)
        return true;
    QString codigo = CodPracaPesq->text();
    const shell::Recusa recusa = FConferePracaPesquisa(*c, codigo);
    CodPracaPesq->setText(codigo);
    if (recusa.aceita())
        return true;
    shell::mostraMensagem(recusa.tipo, recusa.titulo, recusa.texto);
    CodPracaPesq->setFocus();
    return false;
}

void TFCdVende::BtPesquisaClick()
{
    if (!conferePracaPesquisa())
        return;
    m_pesquisou = true;
    PPreencheGradePesquisa();
    if (GridPesq()->rowCount() > 0) {
        GridPesq()->selectRow(0);
        GridPesq()->setFocus();
    }
}

void TFCdVende::PPreencheGradePesquisa()
{
    QTableWidget *g = GridPesq();
    // The grid opens empty: nothing is read until the filters are searched by.
    if (!g->isVisible())
        m_pesquisou = false;
    static const std::vector<std::pair<const char *, const char *>> colunas{
        {"NOME", "NOME"},         {"CODVENDEDOR", "Código"},
        {"CGCCPF", "CGCCPF"},     {"ENDERECO", "Endereço"},
        {"BAIRRO", "BAIRRO"},     {"CODCIDADE", "Cód. Cidade"},
        {"ESTADO", "ESTADO"},     {"CEP", "CEP"},
        {"TELEFONE", "TELEFONE"}, {"COMISSAO", "Comissão"}};
    g->clear();
    g->setColumnCount(int(colunas.size()));
    QStringList titulos;
    for (const auto &[coluna, titulo] : colunas)
        titulos << QString::fromUtf8(titulo);
    g->setHorizontalHeaderLabels(titulos);
    g->setRowCount(0);
    db::Conexao *c = CnCorvane();
    if (!m_pesquisou || !c)
        return;
    static const char *const letras[] = {"", "V", "A", "C", "S"};
    const int tipo = std::max(0, m_tiposPesquisa->checkedId());
    const db::Resultado r = FPesquisaVendedores(
        *c,
        {.nome = Vendedor->text(), .codPraca = CodPracaPesq->text(), .tipo = QLatin1String(letras[tipo])});
    g->setRowCount(r.quantidade());
    for (int l = 0; l < r.quantidade(); ++l) {
        for (int k = 0; k < int(colunas.size()); ++k) {
            const QString coluna = QLatin1String(colunas[std::size_t(k)].first);
            QString texto = r[l].texto(coluna).trimmed();
            if (coluna == u"COMISSAO" && !r[l].nulo(coluna))
                texto = r[l].decimal(coluna).texto(2, QLatin1Char(','));
            auto *item = new QTableWidgetItem(texto);
            if (coluna == u"COMISSAO")
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            g->setItem(l, k, item);
        }
        g->item(l, 0)->setData(Qt::UserRole, QStringList{r[l].texto(u"CODVENDEDOR").trimmed(), QString()});
    }
    g->resizeColumnsToContents();
}

void TFCdVende::PMostraBotoes()
{
    painelStatus(1)->setText(Modo() == shell::ModoTela::Inclusao
                                 ? QStringLiteral("*** Para procurar o endereço pelo CEP - Tecle F9 ***")
                                 : QString());
    // A seller picked from the search: the next search starts from another name.
    if (maquina().estado() == shell::EstadoCadastro::PesquisaEscolhida && Vendedor)
        Vendedor->clear();
}

bool TFCdVende::FTeclaEnter(int &tecla)
{
    QWidget *foco = QApplication::focusWidget();
    if (foco && PainelPesquisa && PainelPesquisa->isAncestorOf(foco)) {
        if (foco == Vendedor) {
            CodPracaPesq->setFocus();
            return true;
        }
        if (foco == CodPracaPesq) {
            if (conferePracaPesquisa())
                if (QAbstractButton *b = m_tiposPesquisa->checkedButton())
                    b->setFocus();
            return true;
        }
        if (rgrTipoVend->isAncestorOf(foco)) {
            BtPesquisa->setFocus();
            return true;
        }
    }
    return TFrmCadastroBasico::FTeclaEnter(tecla);
}

bool TFCdVende::FTeclaF9(int &tecla)
{
    // In an Inclusão F9 goes to the CEP, whose address then fills the fields.
    if (Modo() == shell::ModoTela::Inclusao) {
        if (QLineEdit *cep = linha(editor(QStringLiteral("CEP"))); cep && cep->isEnabled()) {
            cep->setFocus();
            cep->selectAll();
        }
        return true;
    }
    return TFrmCadastroBasico::FTeclaF9(tecla);
}

void TFCdVende::showEvent(QShowEvent *evento)
{
    // The settings are read once the form has its connection.
    if (!m_parametrosLidos && CnCorvane()) {
        m_parametrosLidos = true;
        m_parametros = FCarregaParametrosVendedor(*CnCorvane());
        if (auto *tipo = qobject_cast<QComboBox *>(editor(QStringLiteral("TIPOVENDEDOR")));
            tipo && !m_parametros.redeMarketing)
            if (const int i = tipo->findData(QStringLiteral("R")); i >= 0)
                tipo->removeItem(i);
        mostraComRotulo(areaCampos(), editor(QStringLiteral("SENHAFARMPOP")), m_parametros.farmaciaPopular);
        m_rotuloPreco->setVisible(m_parametros.usaPrecoVendedor);
        CBPrecoVendedor->setVisible(m_parametros.usaPrecoVendedor);
        Nivel->setVisible(m_parametros.redeMarketing);
        m_rotuloNivel->setVisible(m_parametros.redeMarketing);
        btnComissao->setVisible(m_parametros.redeMarketing);
        btnImportar->setVisible(m_parametros.redeMarketing);
        btMeta->setVisible(m_parametros.metas);
        aplicaTipo();
    }
    TFrmCadastroBasico::showEvent(evento);
}

QString TFCdVende::codigoNaTela() const
{
    return db::paraTexto(registroNaTela()[QStringLiteral("CODVENDEDOR")]).trimmed();
}

QString TFCdVende::nivel()
{
    QString n;
    FNivelAcesso(n);
    return n;
}

void TFCdVende::aplicaTipo()
{
    auto *tipo = qobject_cast<QComboBox *>(editor(QStringLiteral("TIPOVENDEDOR")));
    const QString t = tipo ? tipo->currentData().toString() : QString();
    const bool editando = Modo() == shell::ModoTela::Inclusao || Modo() == shell::ModoTela::Alteracao;
    if (QWidget *senha = editor(QStringLiteral("SENHATRANSF"))) {
        const bool comSenha = t.isEmpty() || t == u"V" || t == u"C";
        senha->setEnabled(editando && comSenha);
        if (!comSenha)
            if (QLineEdit *l = linha(senha))
                l->clear();
    }
    if (QWidget *comissao = editor(QStringLiteral("COMISSAO"))) {
        if (t == u"R") {
            if (QLineEdit *l = linha(comissao))
                l->setText(QStringLiteral("0,00"));
            comissao->setEnabled(false);
        } else
            comissao->setEnabled(editando);
    }
    mostraComRotulo(areaCampos(), editor(QStringLiteral("CODSUPERVISOR")), t != u"S");
    const bool kvz = FInstalacaoKvz(shell::sessaoAtual());
    mostraComRotulo(areaCampos(), editor(QStringLiteral("CODFORNEC")),
                    kvz || (m_parametros.redeMarketing && t == u"R"));
    const bool rede = (t == u"R" || kvz) && editando;
    if (btnComissao)
        btnComissao->setEnabled(rede);
    if (btnImportar)
        btnImportar->setEnabled(rede);
    if (Nivel)
        Nivel->setEnabled(rede);
}

bool TFCdVende::FValidaDados()
{
    if (Modo() == shell::ModoTela::Inclusao || Modo() == shell::ModoTela::Alteracao)
        for (const auto &[campo, mensagem] : {std::pair{"HORAINI", fornecedores::kMsgInicioAlmocoInvalido},
                                              std::pair{"HORAFIM", fornecedores::kMsgFimAlmocoInvalido}}) {
            QLineEdit *l = linha(editor(QLatin1String(campo)));
            if (!l || !l->isEnabled())
                continue;
            const std::optional<QString> hora = FNormalizaHora(l->text());
            if (!hora) {
                avisa(mensagem);
                l->setFocus();
                return false;
            }
            l->setText(*hora);
        }
    const bool valido = TFrmCadastroBasico::FValidaDados();
    mostraHoras();
    return valido;
}

void TFCdVende::mostraHoras()
{
    // Six digits stored, hh:mm:ss shown.
    for (const char *campo : {"HORAINI", "HORAFIM"})
        if (QLineEdit *l = linha(editor(QLatin1String(campo))); l && l->text().size() == 6)
            l->setText(l->text().left(2) + QLatin1Char(':') + l->text().mid(2, 2) + QLatin1Char(':') +
                       l->text().mid(4, 2));
}

void TFCdVende::mascaraDocumento()
{
    auto *documento = qobject_cast<shell::EditorMascara *>(editor(QStringLiteral("CGCCPF")));
    if (!documento || documento->hasFocus())
        return;
    const qsizetype digitos = documento->digitos().size();
    documento->mascaraPorPessoa(digitos == 11   ? QStringLiteral("F")
                                : digitos == 14 ? QStringLiteral("J")
                                                : QString());
}

void TFCdVende::PMostraDados()
{
    TFrmCadastroBasico::PMostraDados();
    mascaraDocumento();
    mostraHoras();
    preencheCidades();
    if (ListaSupervisor)
        if (auto *e = qobject_cast<shell::EditorPesquisa *>(editor(QStringLiteral("CODSUPERVISOR"))))
            ListaSupervisor->setCurrentIndex(std::max(0, ListaSupervisor->findData(e->valor())));
    for (const char *campo : {"SENHATRANSF", "SENHAFARMPOP"})
        if (QLineEdit *l = linha(editor(QLatin1String(campo))))
            l->clear();
    // A stored price list that is none of the choices (0, 4) shows no choice.
    if (CBPrecoVendedor && CnCorvane() && !codigoNaTela().isEmpty()) {
        const db::Resultado r =
            CnCorvane()->consultar(QStringLiteral("SELECT PRECOVENDEDOR FROM VENDEND WHERE CODVENDEDOR = :P"),
                                   {{QStringLiteral("P"), codigoNaTela()}});
        const QString preco = r.vazio() ? QString() : r.primeira().texto(u"PRECOVENDEDOR").trimmed();
        CBPrecoVendedor->setCurrentIndex(std::max(0, CBPrecoVendedor->findData(preco)));
    }
    m_niveis.reset();
    if (Nivel && CnCorvane() && !codigoNaTela().isEmpty())
        Nivel->setValue(FQuantidadeNiveis(*CnCorvane(), codigoNaTela()));
    if (btMeta)
        btMeta->setEnabled(!codigoNaTela().isEmpty());
    aplicaTipo();
}

void TFCdVende::preencheLista(QComboBox *lista, const std::vector<std::pair<QString, QString>> &linhas)
{
    if (!lista)
        return;
    const QSignalBlocker b(lista);
    const QString atual = lista->currentData().toString();
    lista->clear();
    lista->addItem(QString(), QString());
    for (const auto &[codigo, nome] : linhas)
        lista->addItem(nome, codigo);
    lista->setCurrentIndex(std::max(0, lista->findData(atual)));
}

void TFCdVende::preencheCidades()
{
    db::Conexao *c = CnCorvane();
    QLineEdit *estado = linha(editor(QStringLiteral("ESTADO")));
    if (!c || !estado || !ListaCidade)
        return;
    preencheLista(ListaCidade, clientes::FCidadesDoEstado(*c, estado->text()));
    if (auto *e = qobject_cast<shell::EditorPesquisa *>(editor(QStringLiteral("CODCIDADE"))))
        ListaCidade->setCurrentIndex(std::max(0, ListaCidade->findData(e->valor())));
}

void TFCdVende::PLimpaCampos(QObject *componente)
{
    TFrmCadastroBasico::PLimpaCampos(componente);
    // Each mode starts from the sellers that may supervise now.
    if (componente == this && CnCorvane()) {
        preencheLista(ListaSupervisor, FListaSupervisores(*CnCorvane()));
        if (ListaSupervisor)
            ListaSupervisor->setCurrentIndex(0);
        preencheCidades();
    }
    // Cancelar forgets the levels being edited: nothing of them was written.
    m_niveis.reset();
    if (Nivel)
        Nivel->setValue(1);
    if (CBPrecoVendedor) // a new seller sells with list 1
        CBPrecoVendedor->setCurrentIndex(CBPrecoVendedor->findData(QStringLiteral("1")));
}

void TFCdVende::PGravaDados()
{
    db::Conexao *c = CnCorvane();
    if (!c)
        return;
    shell::RegistroCadastro r = registroNaTela();
    for (const char *campo : {"HORAINI", "HORAFIM"})
        if (const std::optional<QString> hora = FNormalizaHora(db::paraTexto(r[QLatin1String(campo)])))
            r[QLatin1String(campo)] = *hora;
    const QString preco = CBPrecoVendedor ? CBPrecoVendedor->currentData().toString() : QString();
    r[QStringLiteral("PRECOVENDEDOR")] = preco.isEmpty() ? db::Nulo : db::Valor(std::int64_t(preco.toInt()));
    const QString codigo =
        PGravaVendedor(*c, shell::sessaoAtual(), m_parametros, r, shell::FLetraModo(Modo()), m_niveis);
    m_niveis.reset();
    if (QWidget *chave = CampoChave())
        shell::defineValorBanco(chave, codigo);
}

bool TFCdVende::substituiExclusao()
{
    db::Conexao *c = CnCorvane();
    const QString codigo = codigoNaTela();
    if (!c || codigo.isEmpty())
        return false;
    const QStringList documentos = FDocumentosVendedor(*c, codigo);
    if (documentos.isEmpty())
        return false;
    if (shell::confirma(QStringLiteral("Confirmação"), FPerguntaDesativaVendedor(documentos))) {
        shell::PIniciaTransacao(*c);
        try {
            PDesativaVendedor(*c, shell::sessaoAtual(), codigo);
            shell::PConfirmaTransacao(*c);
        } catch (...) {
            shell::PDesfazTransacao(*c);
            throw;
        }
    }
    return true;
}

void TFCdVende::PImprimeLista(shell::PedidoLista &pedido)
{
    db::Conexao *c = CnCorvane();
    if (!c)
        return;
    const std::optional<QString> rota = cadastros::TFFiltraVendedor::FEscolheRota(this, c);
    if (!rota) {
        pedido.linhas.clear();
        pedido.titulo1.clear(); // nothing to print
        return;
    }
    const bool desativados = shell::confirma(QStringLiteral("Confirmação"),
                                             QStringLiteral("Deseja visualizar os vendedores desativados?"));
    const QString esquerda2 = pedido.esquerda2, esquerda3 = pedido.esquerda3;
    pedido = FListaVendedores(*c, shell::sessaoAtual(), *rota, desativados);
    pedido.esquerda2 = esquerda2;
    pedido.esquerda3 = esquerda3;
}

bool TFCdVende::eventFilter(QObject *objeto, QEvent *evento)
{
    // Entered again, the document is free (a CPF may become a CNPJ); left, it takes its mask.
    if (objeto == editor(QStringLiteral("CGCCPF"))) {
        if (evento->type() == QEvent::FocusIn)
            if (auto *documento = qobject_cast<shell::EditorMascara *>(objeto))
                documento->mascaraPorPessoa(QString());
        if (evento->type() == QEvent::FocusOut)
            QTimer::singleShot(0, this, [this] { mascaraDocumento(); });
    }
    // Enter on an empty supplier while editing opens the supplier search; showing a seller never does.
    if (evento->type() == QEvent::KeyPress &&
        (Modo() == shell::ModoTela::Inclusao || Modo() == shell::ModoTela::Alteracao)) {
        auto *tecla = static_cast<QKeyEvent *>(evento);
        auto *l = qobject_cast<QLineEdit *>(objeto);
        if (l && (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) &&
            l->text().trimmed().isEmpty() && editor(QStringLiteral("CODFORNEC")) &&
            editor(QStringLiteral("CODFORNEC"))->isAncestorOf(l)) {
            const auto fornecedor = cadastros::TFPesqFornece::FEscolhe(this, CnCorvane());
            if (fornecedor && !fornecedor->codigo.isEmpty())
                shell::defineValorBanco(editor(QStringLiteral("CODFORNEC")), fornecedor->codigo);
        }
    }
    return TFrmCadastroBasico::eventFilter(objeto, evento);
}

void TFCdVende::btnComissaoClick()
{
    db::Conexao *c = CnCorvane();
    if (!c)
        return;
    std::vector<ComissaoNivel> niveis = FNiveisParaEdicao(
        *c, Modo() == shell::ModoTela::Inclusao ? QString() : codigoNaTela(), Nivel->value());
    // Levels already edited in this alteration come back as they were left.
    if (m_niveis)
        for (ComissaoNivel &n : niveis)
            for (const ComissaoNivel &p : *m_niveis)
                if (p.nivel == n.nivel)
                    n = p;
    TFNetworkMarketing dialogo(niveis, this);
    if (dialogo.exec() == QDialog::Accepted)
        m_niveis = dialogo.niveis();
}

void TFCdVende::btnImportarClick()
{
    db::Conexao *c = CnCorvane();
    const QString fornecedor = db::paraTexto(registroNaTela()[QStringLiteral("CODFORNEC")]).trimmed();
    if (!c)
        return;
    if (fornecedor.isEmpty()) {
        avisa(fornecedores::kMsgFornecedorEmBranco);
        return;
    }
    const shell::RegistroCadastro r = FImportaFornecedor(*c, fornecedor);
    if (r.empty()) {
        avisa(fornecedores::kMsgCodigoFornecedorNaoCadastrado);
        return;
    }
    if (!shell::confirma(QStringLiteral("Confirmação"),
                         QStringLiteral("Deseja importar os dados do fornecedor ") + fornecedor +
                             QLatin1Char('?')))
        return;
    // Nothing is written until Ok.
    for (const auto &[campo, valor] : r)
        if (QWidget *e = editor(campo))
            shell::defineValorBanco(e, valor);
}

void TFCdVende::btMetaClick()
{
    db::Conexao *c = CnCorvane();
    if (!c || codigoNaTela().isEmpty())
        return;
    const QString nome = db::paraTexto(registroNaTela()[QStringLiteral("NOME")]).trimmed();
    const QString n = nivel();
    TFCadComMeta dialogo(*c, codigoNaTela(), nome, n == u"2" || n == u"3", this);
    dialogo.exec();
}

void TFCdVende::BtEtiquetaClick()
{
    if (db::Conexao *c = CnCorvane()) {
        TFEtqVend dialogo(*c, this);
        dialogo.exec();
    }
}

// ---------------------------------------------------------------- levels

TFNetworkMarketing::TFNetworkMarketing(std::vector<ComissaoNivel> niveis, QWidget *parent)
    : QDialog(parent), m_niveis(std::move(niveis))
{
    setObjectName(QStringLiteral("FNetworkMarketing"));
    setWindowTitle(QStringLiteral("Comissões"));
    auto *grade = new QGridLayout(this);
    grade->addWidget(new QLabel(QStringLiteral("R$"), this), 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("%"), this), 0, 2);
    for (std::size_t i = 0; i < m_niveis.size(); ++i) {
        const QString n = QStringLiteral("%1").arg(m_niveis[i].nivel, 2, 10, QLatin1Char('0'));
        auto *rotulo = new QLabel(QStringLiteral("Nível ") + n, this);
        rotulo->setObjectName(QStringLiteral("Nivel") + n);
        QLineEdit *valor = editorNumerico(this), *percentual = editorNumerico(this);
        valor->setObjectName(QStringLiteral("Valor") + n);
        percentual->setObjectName(QStringLiteral("Percentual") + n);
        valor->setText(textoDecimal(m_niveis[i].valor));
        percentual->setText(textoDecimal(m_niveis[i].percentual));
        // One value per level: typing one zeroes the other.
        connect(valor, &QLineEdit::textEdited, percentual,
                [percentual] { percentual->setText(textoDecimal(Decimal(0))); });
        connect(percentual, &QLineEdit::textEdited, valor,
                [valor] { valor->setText(textoDecimal(Decimal(0))); });
        grade->addWidget(rotulo, int(i) + 1, 0);
        grade->addWidget(valor, int(i) + 1, 1);
        grade->addWidget(percentual, int(i) + 1, 2);
        m_valores.push_back(valor);
        m_percentuais.push_back(percentual);
    }
    auto *ok = new QPushButton(QStringLiteral("&Ok"), this);
    auto *cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    grade->addWidget(ok, int(m_niveis.size()) + 1, 1);
    grade->addWidget(cancelar, int(m_niveis.size()) + 1, 2);
    connect(ok, &QPushButton::clicked, this, &TFNetworkMarketing::btnOkClick);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    new shell::TecladoDialogo(this);
}

QLineEdit *TFNetworkMarketing::valor(int nivel) const
{
    return nivel >= 1 && nivel <= int(m_valores.size()) ? m_valores[std::size_t(nivel - 1)] : nullptr;
}

QLineEdit *TFNetworkMarketing::percentual(int nivel) const
{
    return nivel >= 1 && nivel <= int(m_percentuais.size()) ? m_percentuais[std::size_t(nivel - 1)] : nullptr;
}

void TFNetworkMarketing::btnOkClick()
{
    for (std::size_t i = 0; i < m_niveis.size(); ++i) {
        m_niveis[i].valor = decimalDe(m_valores[i]);
        m_niveis[i].percentual = decimalDe(m_percentuais[i]);
    }
    accept();
}

// ---------------------------------------------------------------- goals

TFCadMeta::TFCadMeta(db::Conexao &conexao, bool podeAlterar, QWidget *parent)
    : QDialog(parent), m_conexao(conexao)
{
    setObjectName(QStringLiteral("FCadMeta"));
    setWindowTitle(QStringLiteral("Cadastro de Metas"));
    auto *v = new QVBoxLayout(this);
    auto *campos = new QHBoxLayout;
    campos->addWidget(new QLabel(QStringLiteral("Meta:"), this));
    CodMeta = new QLineEdit(this);
    CodMeta->setEnabled(false);
    campos->addWidget(CodMeta);
    campos->addWidget(new QLabel(QStringLiteral("Valor Máximo:"), this));
    ValorMaximo = editorNumerico(this);
    ValorMaximo->setEnabled(false);
    campos->addWidget(ValorMaximo);
    v->addLayout(campos);
    dbgMetas = new QTableWidget(0, 2, this);
    dbgMetas->setHorizontalHeaderLabels({QStringLiteral("Meta"), QStringLiteral("Valor Máximo")});
    dbgMetas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgMetas->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgMetas->horizontalHeader()->setStretchLastSection(true);
    v->addWidget(dbgMetas);
    auto *botoes = new QHBoxLayout;
    BtInc = botaoModo(this, "Incluir", "F2");
    BtAlt = botaoModo(this, "Alterar", "F3");
    BtExc = botaoModo(this, "Excluir", "F4");
    BtOk = new QPushButton(QStringLiteral("OK"), this);
    BtOk->setEnabled(false);
    auto *sair = new QPushButton(QStringLiteral("Sair"), this);
    for (QPushButton *b : {BtInc, BtAlt, BtExc, BtOk, sair})
        botoes->addWidget(b);
    v->addLayout(botoes);
    BtInc->setEnabled(podeAlterar);
    BtAlt->setEnabled(podeAlterar);
    BtExc->setEnabled(podeAlterar);
    connect(BtAlt, &QPushButton::clicked, this, &TFCadMeta::BtAltClick);
    connect(BtInc, &QPushButton::clicked, this, &TFCadMeta::BtIncClick);
    connect(BtOk, &QPushButton::clicked, this, [this] {
        try {
            BtOkClick();
        } catch (const shell::ErroNegocio &e) {
            avisa(e.texto());
        }
    });
    connect(BtExc, &QPushButton::clicked, this, [this] {
        try {
            BtExcClick();
        } catch (const shell::ErroNegocio &e) {
            avisa(e.texto());
        }
    });
    connect(sair, &QPushButton::clicked, this, &QDialog::reject);
    (new shell::TecladoDialogo(this))
        ->tecla(Qt::Key_F2, BtInc)
        .tecla(Qt::Key_F3, BtAlt)
        .tecla(Qt::Key_F4, BtExc);
    recarrega();
}

void TFCadMeta::recarrega()
{
    const std::vector<Meta> metas = FListaMetas(m_conexao);
    dbgMetas->setRowCount(int(metas.size()));
    for (std::size_t i = 0; i < metas.size(); ++i) {
        dbgMetas->setItem(int(i), 0, new QTableWidgetItem(QString::number(metas[i].codigo)));
        dbgMetas->setItem(int(i), 1, new QTableWidgetItem(textoDecimal(metas[i].valorMax)));
    }
}

void TFCadMeta::BtIncClick()
{
    m_modo = shell::ModoTela::Inclusao;
    CodMeta->setText(QString::number(FProximaMeta(m_conexao)));
    ValorMaximo->setText(textoDecimal(Decimal(0)));
    ValorMaximo->setEnabled(true);
    BtOk->setEnabled(true);
    ValorMaximo->setFocus();
    ValorMaximo->selectAll();
}

void TFCadMeta::BtAltClick()
{
    const int linhaAtual = dbgMetas->currentRow();
    if (linhaAtual < 0 || !dbgMetas->item(linhaAtual, 0))
        return;
    m_modo = shell::ModoTela::Alteracao;
    CodMeta->setText(dbgMetas->item(linhaAtual, 0)->text());
    ValorMaximo->setText(dbgMetas->item(linhaAtual, 1)->text());
    ValorMaximo->setEnabled(true);
    BtOk->setEnabled(true);
    ValorMaximo->setFocus();
    ValorMaximo->selectAll();
}

void TFCadMeta::BtOkClick()
{
    if (m_modo != shell::ModoTela::Inclusao && m_modo != shell::ModoTela::Alteracao)
        return;
    const int codigo = CodMeta->text().toInt();
    const Decimal valor = decimalDe(ValorMaximo);
    if (const QString erro = FValidaMeta(m_conexao, codigo, valor); !erro.isEmpty()) {
        avisa(erro);
        ValorMaximo->setFocus();
        return;
    }
    PGravaMeta(m_conexao, shell::FLetraModo(m_modo), codigo, valor);
    m_modo = shell::ModoTela::Nenhum;
    CodMeta->clear();
    ValorMaximo->clear();
    ValorMaximo->setEnabled(false);
    BtOk->setEnabled(false);
    recarrega();
}

void TFCadMeta::BtExcClick()
{
    const int linhaAtual = dbgMetas->currentRow();
    if (linhaAtual < 0 || !dbgMetas->item(linhaAtual, 0))
        return;
    const int codigo = dbgMetas->item(linhaAtual, 0)->text().toInt();
    if (!shell::confirma(QStringLiteral("Confirmação"), QStringLiteral("Confirma exclusão desta meta?")))
        return;
    PExcluiMeta(m_conexao, codigo);
    recarrega();
}

// ---------------------------------------------------------------- goal commissions

TFCadComMeta::TFCadComMeta(db::Conexao &conexao, const QString &codVendedor, const QString &nome,
                           bool podeAlterar, QWidget *parent)
    : QDialog(parent), m_conexao(conexao), m_vendedor(codVendedor), m_podeAlterar(podeAlterar)
{
    setObjectName(QStringLiteral("FCadComMeta"));
    setWindowTitle(QStringLiteral("Cadastro de Comissão por Meta"));
    auto *v = new QVBoxLayout(this);
    v->addWidget(new QLabel(QStringLiteral("Vendedor: ") + codVendedor + QStringLiteral(" - ") + nome, this));
    auto *mes = new QHBoxLayout;
    mes->addWidget(new QLabel(QStringLiteral("Validade (mês/ano):"), this));
    MesValidade = new QLineEdit(this);
    MesValidade->setInputMask(QStringLiteral("99/9999;_"));
    mes->addWidget(MesValidade);
    chbComisPadrao = new QCheckBox(QStringLiteral("Comissão Padrão"), this);
    chbComisPadrao->setChecked(true);
    mes->addWidget(chbComisPadrao);
    v->addLayout(mes);
    auto *meta = new QHBoxLayout;
    meta->addWidget(new QLabel(QStringLiteral("Meta:"), this));
    edtMeta = new QLineEdit(this);
    edtMeta->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), edtMeta));
    meta->addWidget(edtMeta);
    BtIncluiMeta = new QPushButton(QStringLiteral("Incluir Meta"), this);
    meta->addWidget(BtIncluiMeta);
    meta->addWidget(new QLabel(QStringLiteral("Comissão %:"), this));
    Comissao = editorNumerico(this);
    meta->addWidget(Comissao);
    btIncComis = new QPushButton(QStringLiteral("Adicionar"), this);
    meta->addWidget(btIncComis);
    v->addLayout(meta);
    dbgComissao = new QTableWidget(0, 2, this);
    dbgComissao->setHorizontalHeaderLabels({QStringLiteral("Meta"), QStringLiteral("Comissão")});
    dbgComissao->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgComissao->horizontalHeader()->setStretchLastSection(true);
    v->addWidget(dbgComissao);
    dbgMetaVend = new QTableWidget(0, 3, this);
    dbgMetaVend->setHorizontalHeaderLabels(
        {QStringLiteral("Plano"), QStringLiteral("Validade"), QStringLiteral("Padrão")});
    dbgMetaVend->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgMetaVend->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgMetaVend->horizontalHeader()->setStretchLastSection(true);
    v->addWidget(dbgMetaVend);
    auto *botoes = new QHBoxLayout;
    BtInc = botaoModo(this, "Incluir", "F2");
    BtAlt = botaoModo(this, "Alterar", "F3");
    BtExc = botaoModo(this, "Excluir", "F4");
    BtOk = botaoModo(this, "OK", "F9");
    auto *sair = new QPushButton(QStringLiteral("Sair"), this);
    for (QPushButton *b : {BtInc, BtAlt, BtExc, BtOk, sair})
        botoes->addWidget(b);
    v->addLayout(botoes);
    for (QPushButton *b : {BtInc, BtAlt, BtExc})
        b->setEnabled(m_podeAlterar);
    BtOk->setEnabled(false);
    const auto protegido = [this](void (TFCadComMeta::*acao)()) {
        return [this, acao] {
            try {
                (this->*acao)();
            } catch (const shell::ErroNegocio &e) {
                avisa(e.texto());
            }
        };
    };
    connect(BtInc, &QPushButton::clicked, this, protegido(&TFCadComMeta::BtIncClick));
    connect(BtAlt, &QPushButton::clicked, this, protegido(&TFCadComMeta::BtAltClick));
    connect(BtExc, &QPushButton::clicked, this, protegido(&TFCadComMeta::BtExcClick));
    connect(BtOk, &QPushButton::clicked, this, protegido(&TFCadComMeta::BtOkClick));
    connect(btIncComis, &QPushButton::clicked, this, protegido(&TFCadComMeta::btIncComisClick));
    connect(BtIncluiMeta, &QPushButton::clicked, this, [this] {
        TFCadMeta metas(m_conexao, m_podeAlterar, this);
        metas.exec();
    });
    connect(chbComisPadrao, &QCheckBox::toggled, this, [this](bool padrao) {
        if (padrao)
            MesValidade->clear();
        MesValidade->setEnabled(!padrao && m_modo != shell::ModoTela::Nenhum);
    });
    connect(dbgMetaVend, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) {
        if (!dbgMetaVend->item(linha, 0))
            return;
        if (auto p = FCarregaPlano(m_conexao, m_vendedor, dbgMetaVend->item(linha, 0)->text().toInt())) {
            m_plano = *p;
            mostraPlano();
        }
    });
    (new shell::TecladoDialogo(this))
        ->tecla(Qt::Key_F2, BtInc)
        .tecla(Qt::Key_F3, BtAlt)
        .tecla(Qt::Key_F4, BtExc)
        .tecla(Qt::Key_F9, BtOk)
        .confere(MesValidade, [this] {
            try {
                return FValidaValidade();
            } catch (const shell::ErroNegocio &e) {
                avisa(e.texto());
                return false;
            }
        });
    for (QWidget *w : std::initializer_list<QWidget *>{edtMeta, Comissao, btIncComis, BtIncluiMeta,
                                                       MesValidade, chbComisPadrao})
        w->setEnabled(false);
    carregaPlanos();
}

void TFCadComMeta::carregaPlanos()
{
    const std::vector<PlanoComissao> planos = FPlanosVendedor(m_conexao, m_vendedor);
    dbgMetaVend->setRowCount(int(planos.size()));
    for (std::size_t i = 0; i < planos.size(); ++i) {
        dbgMetaVend->setItem(int(i), 0, new QTableWidgetItem(QString::number(planos[i].codigo)));
        dbgMetaVend->setItem(int(i), 1,
                             new QTableWidgetItem(planos[i].validade.isValid()
                                                      ? planos[i].validade.toString(QStringLiteral("MM/yyyy"))
                                                      : QString()));
        dbgMetaVend->setItem(int(i), 2,
                             new QTableWidgetItem(planos[i].padrao ? QStringLiteral("Sim") : QString()));
    }
}

void TFCadComMeta::mostraPlano()
{
    MesValidade->setText(m_plano.validade.isValid() ? m_plano.validade.toString(QStringLiteral("MM/yyyy"))
                                                    : QString());
    chbComisPadrao->setChecked(m_plano.padrao);
    dbgComissao->setRowCount(int(m_plano.metas.size()));
    for (std::size_t i = 0; i < m_plano.metas.size(); ++i) {
        const MetaComissao &m = m_plano.metas[i];
        dbgComissao->setItem(
            int(i), 0,
            new QTableWidgetItem(QString::number(m.codMeta) + QStringLiteral(" - ") +
                                 shell::FFormataNumero(QStringLiteral("##0.00"), m.valorMax).trimmed()));
        dbgComissao->setItem(int(i), 1, new QTableWidgetItem(textoDecimal(m.comissao)));
    }
}

void TFCadComMeta::BtIncClick()
{
    m_modo = shell::ModoTela::Inclusao;
    m_plano = {};
    m_plano.padrao = true;
    mostraPlano();
    for (QWidget *w :
         std::initializer_list<QWidget *>{edtMeta, Comissao, btIncComis, BtIncluiMeta, chbComisPadrao})
        w->setEnabled(true);
    MesValidade->setEnabled(false);
    BtOk->setEnabled(true);
    chbComisPadrao->setFocus();
}

bool TFCadComMeta::FValidaValidade()
{
    const QString digitado = MesValidade->text().remove(QLatin1Char('/')).trimmed();
    const QDate mes = digitado.isEmpty() ? QDate() : FMesValidade(MesValidade->text());
    if (!digitado.isEmpty() && !mes.isValid()) {
        avisa(QStringLiteral("Data de validade inválida."));
        return false;
    }
    if (mes.isValid())
        MesValidade->setText(mes.toString(QStringLiteral("MM/yyyy")));
    if (m_modo == shell::ModoTela::Inclusao) {
        if (mes.isValid() && FLocalizaPlano(m_conexao, m_vendedor, mes)) {
            avisa(fornecedores::kMsgComissaoJaCadastradaValidade);
            MesValidade->clear();
            return false;
        }
        if (mes.isValid())
            chbComisPadrao->setChecked(false);
        return true;
    }
    if ((m_modo != shell::ModoTela::Alteracao && m_modo != shell::ModoTela::Exclusao) || m_plano.codigo != 0)
        return true;
    const std::optional<PlanoComissao> achado = FLocalizaPlano(m_conexao, m_vendedor, mes);
    if (!achado) {
        avisa(mes.isValid()
                  ? (m_modo == shell::ModoTela::Exclusao
                         ? QStringLiteral("Não há comissão cadastrada para o período informado.")
                         : QStringLiteral("Não existe comissão cadastrada para a validade informada."))
                  : (m_modo == shell::ModoTela::Exclusao
                         ? QStringLiteral("Não há comissão padrão cadastrada.")
                         : QStringLiteral("Não existe comissão padrão cadastrada.")));
        MesValidade->clear();
        return false;
    }
    m_plano = *achado;
    mostraPlano();
    if (m_modo == shell::ModoTela::Exclusao) {
        BtExcClick();
        return true;
    }
    MesValidade->setEnabled(!m_plano.padrao);
    return true;
}

void TFCadComMeta::BtAltClick()
{
    if (m_plano.codigo == 0) { // the plan is chosen by its month (Enter), empty for the default
        m_modo = shell::ModoTela::Alteracao;
        chbComisPadrao->setChecked(false);
        chbComisPadrao->setEnabled(false);
        MesValidade->setEnabled(true);
        BtOk->setEnabled(true);
        for (QWidget *w : std::initializer_list<QWidget *>{edtMeta, Comissao, btIncComis, BtIncluiMeta})
            w->setEnabled(true);
        MesValidade->setFocus();
        return;
    }
    m_modo = shell::ModoTela::Alteracao;
    for (QWidget *w :
         std::initializer_list<QWidget *>{edtMeta, Comissao, btIncComis, BtIncluiMeta, chbComisPadrao})
        w->setEnabled(true);
    MesValidade->setEnabled(!m_plano.padrao);
    BtOk->setEnabled(true);
}

void TFCadComMeta::BtExcClick()
{
    if (m_plano.codigo == 0) { // the plan to delete is chosen by its month (Enter)
        m_modo = shell::ModoTela::Exclusao;
        chbComisPadrao->setChecked(false);
        MesValidade->setEnabled(true);
        MesValidade->setFocus();
        return;
    }
    if (!shell::confirma(QStringLiteral("Confirmação"),
                         m_plano.padrao ? QStringLiteral("Confirma a exclusão da meta padrão?")
                                        : shell::kMsgConfirmaAExclusao))
        return;
    PExcluiPlano(m_conexao, m_vendedor, m_plano.codigo);
    m_plano = {};
    mostraPlano();
    carregaPlanos();
}

void TFCadComMeta::btIncComisClick()
{
    if (const QString erro =
            PAdicionaMetaPlano(m_conexao, m_plano, edtMeta->text().toInt(), decimalDe(Comissao));
        !erro.isEmpty()) {
        avisa(erro);
        edtMeta->setFocus();
        return;
    }
    mostraPlano();
    edtMeta->clear();
    Comissao->setText(textoDecimal(Decimal(0)));
    edtMeta->setFocus();
}

void TFCadComMeta::BtOkClick()
{
    if (m_modo != shell::ModoTela::Inclusao && m_modo != shell::ModoTela::Alteracao)
        return;
    m_plano.padrao = chbComisPadrao->isChecked();
    m_plano.validade = m_plano.padrao ? QDate() : FMesValidade(MesValidade->text());
    if (!m_plano.padrao && !MesValidade->text().remove(QLatin1Char('/')).trimmed().isEmpty() &&
        !m_plano.validade.isValid()) {
        avisa(QStringLiteral("Data de validade inválida."));
        MesValidade->setFocus();
        return;
    }
    if (const QString erro = FValidaPlano(m_conexao, m_vendedor, shell::FLetraModo(m_modo), m_plano);
        !erro.isEmpty()) {
        avisa(erro);
        return;
    }
    m_plano.codigo = PGravaPlano(m_conexao, m_vendedor, shell::FLetraModo(m_modo), m_plano);
    if (m_modo == shell::ModoTela::Inclusao)
        informa(QStringLiteral("Cadastro realizado com sucesso."));
    m_modo = shell::ModoTela::Nenhum;
    BtOk->setEnabled(false);
    for (QWidget *w : std::initializer_list<QWidget *>{edtMeta, Comissao, btIncComis, BtIncluiMeta,
                                                       MesValidade, chbComisPadrao})
        w->setEnabled(false);
    carregaPlanos();
}

// ---------------------------------------------------------------- labels

TFEtqVend::TFEtqVend(db::Conexao &conexao, QWidget *parent)
    : TFEtqCadastro(conexao,
                    {QStringLiteral("FEtqVend"), QStringLiteral("Impressão da Etiqueta Vendedor"),
                     QStringLiteral("vendedores"), QStringLiteral("vendedor"), FEtiquetasVendedor,
                     FValidaEtiquetaVendedor,
                     [](db::Conexao &c, const QString &codEtiq) {
                         return FFiltraEtiquetaVendedor(c, codEtiq, shell::globais().CodEmpresaAtual);
                     },
                     [](db::Conexao &c, QWidget *pai) {
                         impressao::TFTabEtqConfig layout(c, pai);
                         layout.Tabela = QStringLiteral("V");
                         layout.exec();
                     }},
                    parent)
{
}

TFEtqCadastro::TFEtqCadastro(db::Conexao &conexao, TipoEtiquetaCadastro tipo, QWidget *parent)
    : QDialog(parent), m_conexao(conexao), m_tipo(std::move(tipo))
{
    setObjectName(m_tipo.objeto);
    setWindowTitle(m_tipo.titulo);
    auto *v = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Etiqueta:"), this));
    CodEtiq = new QLineEdit(this);
    CodEtiq->setMaxLength(3);
    topo->addWidget(CodEtiq);
    auto *lista = new QComboBox(this);
    lista->addItem(QString(), QString());
    for (const auto &[codigo, nome] : m_tipo.layouts(m_conexao))
        lista->addItem(nome, codigo);
    topo->addWidget(lista);
    BtProc = new QPushButton(QStringLiteral("&OK"), this);
    topo->addWidget(BtProc);
    v->addLayout(topo);
    auto *quantidades = new QHBoxLayout;
    quantidades->addWidget(
        new QLabel(QStringLiteral("Quantidade de Etiquetas por %1:").arg(m_tipo.cada), this));
    NumeroEtiquetas = new QLineEdit(QStringLiteral("1"), this);
    NumeroEtiquetas->setValidator(new QIntValidator(0, 99, NumeroEtiquetas));
    quantidades->addWidget(NumeroEtiquetas);
    quantidades->addWidget(new QLabel(QStringLiteral("Saltar quantas etiquetas?"), this));
    NumSaltarEtq = new QLineEdit(QStringLiteral("0"), this);
    NumSaltarEtq->setValidator(new QIntValidator(0, 99, NumSaltarEtq));
    quantidades->addWidget(NumSaltarEtq);
    v->addLayout(quantidades);
    ChkMarca = new QCheckBox(QStringLiteral("Marca/desmarca todos os ") + m_tipo.quem, this);
    v->addWidget(ChkMarca);
    GridVend = new QTableWidget(0, 0, this);
    GridVend->setEnabled(false);
    v->addWidget(GridVend);
    auto *botoes = new QHBoxLayout;
    auto *config = new QPushButton(QStringLiteral("&Configurar"), this);
    BtLimpar = new QPushButton(QStringLiteral("&Limpar"), this);
    BtImp = new QPushButton(QStringLiteral("&Imprimir"), this);
    BtImp->setEnabled(false);
    auto *sair = new QPushButton(QStringLiteral("&Sair"), this);
    for (QPushButton *b : {config, BtLimpar, BtImp, sair})
        botoes->addWidget(b);
    v->addLayout(botoes);

    connect(lista, &QComboBox::activated, this,
            [this, lista] { CodEtiq->setText(lista->currentData().toString()); });
    connect(CodEtiq, &QLineEdit::editingFinished, this, [this, lista] {
        QString mensagem;
        const QString codigo = m_tipo.valida(m_conexao, CodEtiq->text(), mensagem);
        if (!mensagem.isEmpty()) {
            avisa(mensagem);
            CodEtiq->clear();
            return;
        }
        CodEtiq->setText(codigo);
        lista->setCurrentIndex(std::max(0, lista->findData(codigo)));
    });
    connect(BtProc, &QPushButton::clicked, this, [this] {
        try {
            BtProcClick();
        } catch (const shell::ErroNegocio &e) {
            avisa(e.texto());
        }
    });
    connect(BtImp, &QPushButton::clicked, this, &TFEtqCadastro::BtImpClick);
    connect(BtLimpar, &QPushButton::clicked, this, &TFEtqCadastro::PLimpa);
    connect(sair, &QPushButton::clicked, this, &QDialog::reject);
    connect(config, &QPushButton::clicked, this, [this, lista] {
        m_tipo.configura(m_conexao, this);
        lista->clear();
        lista->addItem(QString(), QString());
        for (const auto &[codigo, nome] : m_tipo.layouts(m_conexao))
            lista->addItem(nome, codigo);
        PLimpa();
    });
    connect(ChkMarca, &QCheckBox::clicked, this, [this](bool marca) {
        for (int r = 0; r < GridVend->rowCount(); ++r)
            if (QTableWidgetItem *i = GridVend->item(r, 0))
                i->setText(marca ? QStringLiteral(".") : QString());
    });
    connect(GridVend, &QTableWidget::cellDoubleClicked, this, [this](int r, int) {
        if (QTableWidgetItem *i = GridVend->item(r, 0))
            i->setText(i->text().isEmpty() ? QStringLiteral(".") : QString());
    });
    (new shell::TecladoDialogo(this))->livre(GridVend);
}

void TFEtqCadastro::BtProcClick()
{
    BtImp->setEnabled(false);
    const GradeEtiquetaVendedor g = m_tipo.filtra(m_conexao, CodEtiq->text());
    GridVend->clear();
    GridVend->setRowCount(0);
    if (!g.mensagem.isEmpty())
        avisa(g.mensagem);
    if (g.colunas.isEmpty() && g.linhas.empty()) {
        GridVend->setColumnCount(0);
        GridVend->setEnabled(false);
        return;
    }
    GridVend->setColumnCount(int(g.colunas.size()) + 2);
    QStringList cabecalho{QString()};
    cabecalho << g.colunas << QStringLiteral("Nº Etq.");
    GridVend->setHorizontalHeaderLabels(cabecalho);
    GridVend->setRowCount(int(g.linhas.size()));
    for (std::size_t r = 0; r < g.linhas.size(); ++r) {
        GridVend->setItem(int(r), 0, new QTableWidgetItem(QString()));
        for (int c = 0; c < g.linhas[r].size(); ++c) {
            auto *item = new QTableWidgetItem(g.linhas[r][c]);
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            GridVend->setItem(int(r), c + 1, item);
        }
        GridVend->setItem(int(r), int(g.colunas.size()) + 1, new QTableWidgetItem(NumeroEtiquetas->text()));
    }
    GridVend->setEnabled(true);
    BtImp->setEnabled(g.podeImprimir());
    ChkMarca->setChecked(false);
    GridVend->setFocus();
}

std::vector<impressao::ItemEtiqueta> TFEtqCadastro::itens() const
{
    std::vector<impressao::ItemEtiqueta> v;
    const int ultima = GridVend->columnCount() - 1;
    for (int r = 0; r < GridVend->rowCount(); ++r) {
        impressao::ItemEtiqueta i;
        i.marcado = GridVend->item(r, 0) && GridVend->item(r, 0)->text() == u".";
        for (int c = 1; c < ultima; ++c)
            i.valores << (GridVend->item(r, c) ? GridVend->item(r, c)->text() : QString());
        i.quantidade = GridVend->item(r, ultima) ? GridVend->item(r, ultima)->text().toInt() : 0;
        v.push_back(i);
    }
    return v;
}

void TFEtqCadastro::BtImpClick()
{
    std::vector<impressao::ItemEtiqueta> lista = itens();
    if (const QString erro = FValidaMarcados(lista, m_tipo.quem); !erro.isEmpty()) {
        informa(erro);
        GridVend->setFocus();
        return;
    }
    impressao::TFImprimirEtiqueta::PImprimeEtiquetas(m_conexao, lista, CodEtiq->text(),
                                                     NumSaltarEtq->text().toInt());
}

void TFEtqCadastro::PLimpa()
{
    CodEtiq->clear();
    GridVend->clear();
    GridVend->setRowCount(0);
    GridVend->setColumnCount(0);
    GridVend->setEnabled(false);
    ChkMarca->setChecked(false);
    BtImp->setEnabled(false);
    NumeroEtiquetas->setText(QStringLiteral("1"));
    NumSaltarEtq->setText(QStringLiteral("0"));
    CodEtiq->setFocus();
}

void instalaFormsFornecedores()
{
    auto &forms = shell::TMenuPrin::formsDoMenu();
    forms[QStringLiteral("Cad00015")] = cadastros::formDoMenu<TFCdVende>();
    forms[QStringLiteral("Cad00037")] = cadastros::formDoMenu<TFCdForne>();
    instalaFormsConvenios();
    // The carriers' button opens the one supplier register.
    cadastros::abreCadastroFornecedores() = [] {
        shell::janelaUnica<TFCdForne>([] { return new TFCdForne; })->mostra();
    };
}

} // namespace fornecedores
