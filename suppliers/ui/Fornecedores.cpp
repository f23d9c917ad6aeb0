#include "Fornecedores.h"
#include "Rotulos.h"
#include "Vendedores.h"

#include "clients/ui/CadClie.h"
#include "clients/ui/FiltroCep.h"
#include "printing/ui/TabEtqConfig.h"
#include "registers/AcessoCadastros.h"
#include "registers/PesquisaParceiros.h"
#include "registers/ui/FiltroFo.h"
#include "registers/ui/Parceiros.h"
#include "registers/ui/PesquisaParceiros.h"
#include "shell/cadastro/ConfPesquisa.h"
#include "shell/cadastro/ListaCadastro.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/inicio/NiveisAcesso.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Globais.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/ConfPesq.h"
#include "shell/ui/Editores.h"
#include "shell/ui/JanelasAbertas.h"
#include "shell/ui/ListaAoLado.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"
#include "shell/ui/UtilForms.h"
#include "suppliers/MensagensFornecedores.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QMenu>
#include <QTimer>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace fornecedores {

namespace {

void alerta(const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Alerta"), texto);
}

QTableWidget *grade(QWidget *pai, const QString &nome, const QStringList &titulos)
{
    auto *g = new QTableWidget(0, int(titulos.size()), pai);
    g->setObjectName(nome);
    g->setHorizontalHeaderLabels(titulos);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 6);
    return g;
}

void preencheLinha(QTableWidget *g, int linha, const QStringList &valores)
{
    for (int col = 0; col < valores.size(); ++col)
        g->setItem(linha, col, new QTableWidgetItem(valores[col]));
}

QString dinheiro(const Decimal &d)
{
    return shell::FFormataNumero(QStringLiteral("#,##0.00"), d).trimmed();
}

QString quantidade(const Decimal &d)
{
    return shell::FFormataNumero(QStringLiteral("#,##0.000"), d).trimmed();
}

QString dataBr(const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

QString celula(const QTableWidget *g, int r, int c)
{
    const QTableWidgetItem *i = g->item(r, c);
    return i ? i->text().trimmed() : QString();
}

} // namespace

TFCdForne::TFCdForne(QWidget *parent) : TFrmCadastroBasico(&descricaoFornecedores(), parent)
{
    setObjectName(QStringLiteral("FCdForne"));
    Abas = new QTabWidget(areaCampos());
    Abas->setObjectName(QStringLiteral("Abas"));
    GridContas = new QTableWidget(0, 3, Abas);
    GridContas->setObjectName(QStringLiteral("GridContas"));
    GridContas->setHorizontalHeaderLabels(
        {QStringLiteral("Filial"), QStringLiteral("Conta"), QStringLiteral("Descrição")});
    GridContas->setColumnWidth(0, 100);
    GridContas->setColumnWidth(1, 70);
    GridContas->horizontalHeader()->setStretchLastSection(true);
    connect(GridContas, &QTableWidget::itemChanged, this, &TFCdForne::contaDigitada);
    // A double click picks from the chart instead of editing the cell.
    GridContas->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::SelectedClicked);
    connect(GridContas, &QTableWidget::cellDoubleClicked, this,
            [this](int r, int) { executa([this, r] { PEscolheContaFilial(r); }); });
    Abas->addTab(GridContas, QStringLiteral("Contas p/ Filiais"));
    GridContatos = new QTableWidget(1, 5, Abas);
    GridContatos->setHorizontalHeaderLabels({QStringLiteral("Nome Contato"), QStringLiteral("Telefone"),
                                             QStringLiteral("E-mail"), QStringLiteral("Departamento"),
                                             QStringLiteral("Fax")});
    GridContatos->horizontalHeader()->setStretchLastSection(true);
    Abas->addTab(GridContatos, QStringLiteral("Contatos"));
    ListaLinhas = new QListWidget(Abas);
    Abas->addTab(ListaLinhas, QStringLiteral("Linhas"));
    // The history: the summary, the open payables, the movements, the orders and the invoices.
    AbasHistorico = new QTabWidget(Abas);
    AbasHistorico->setObjectName(QStringLiteral("AbasHistorico"));
    auto *resumo = new QWidget(AbasHistorico);
    auto *hr = new QHBoxLayout(resumo);
    hr->setContentsMargins(2, 2, 2, 2);
    hr->addWidget(painelResumo(resumo, QStringLiteral("OC"), QStringLiteral("Ordens de Compra"),
                               {QStringLiteral("Primeira OC"), QStringLiteral("Última OC"),
                                QStringLiteral("Maior OC"), QStringLiteral("Total OCs"),
                                QStringLiteral("Nº de OCs"), QStringLiteral("Média das OCs:")}));
    hr->addWidget(painelResumo(resumo, QStringLiteral("NF"), QStringLiteral("Notas Fiscais de Entrada"),
                               {QStringLiteral("Primeira NF"), QStringLiteral("Última NF"),
                                QStringLiteral("Maior NF"), QStringLiteral("Total NFs"),
                                QStringLiteral("Nº de NFs"), QStringLiteral("Média das Notas:")}));
    AbasHistorico->addTab(resumo, QStringLiteral("Histórico"));
    GridTitulos = grade(AbasHistorico, QStringLiteral("GridTitulos"),
                        {QStringLiteral("Filial"), QStringLiteral("Tipo Doc."), QStringLiteral("Desc. Tipo"),
                         QStringLiteral("Cód. Docto."), QStringLiteral("Emissão"),
                         QStringLiteral("Vencimento"), QStringLiteral("Valor"), QStringLiteral("Desconto"),
                         QStringLiteral("Pago"), QStringLiteral("Multa"), QStringLiteral("Restante"),
                         QStringLiteral("Situação"), QStringLiteral("Histórico")});
    AbasHistorico->addTab(GridTitulos, QStringLiteral("Docs. Em Aberto"));
    GridMovimentos =
        grade(AbasHistorico, QStringLiteral("GridMovimentos"),
              {QStringLiteral("Filial"), QStringLiteral("Tipo Doc."), QStringLiteral("Desc. Tipo"),
               QStringLiteral("Cód. Docto"), QStringLiteral("Nº Ordem"), QStringLiteral("Tipo Mov."),
               QStringLiteral("Data Mov."), QStringLiteral("Vencimento"), QStringLiteral("Desconto"),
               QStringLiteral("Valor"), QStringLiteral("Juros/Multa"), QStringLiteral("Observação")});
    AbasHistorico->addTab(GridMovimentos, QStringLiteral("Movimentação"));
    // The purchase orders, and the items of the one under the cursor when "Itens" is chosen.
    AbasOC = new QTabWidget(AbasHistorico);
    GridOrdens =
        grade(AbasOC, QStringLiteral("GridOrdens"),
              {QStringLiteral("Número OC"), QStringLiteral("Cód. Cprd."), QStringLiteral("Comprador"),
               QStringLiteral("Dt. Emissão"), QStringLiteral("Cód. Prazo"), QStringLiteral("Prazo"),
               QStringLiteral("Fechado"), QStringLiteral("Autoriz."), QStringLiteral("Valor")});
    GridItensOC = grade(AbasOC, QStringLiteral("GridItensOC"),
                        {QStringLiteral("Filial"), QStringLiteral("Código"), QStringLiteral("Descrição"),
                         QStringLiteral("Grade"), QStringLiteral("Entrega"), QStringLiteral("Quantidade"),
                         QStringLiteral("Preço"), QStringLiteral("Desconto"), QStringLiteral("Qt. Entregue"),
                         QStringLiteral("Aliq. IPI"), QStringLiteral("Aliq. ICM")});
    AbasOC->addTab(GridOrdens, QStringLiteral("OCs"));
    AbasOC->addTab(GridItensOC, QStringLiteral("Itens"));
    AbasHistorico->addTab(AbasOC, QStringLiteral("Ordens de Compra"));
    connect(AbasOC, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1)
            executa([this] { PMostraItensOC(); });
    });
    // The purchase invoices, and the items of the one under the cursor.
    AbasNF = new QTabWidget(AbasHistorico);
    GridNotas = grade(AbasNF, QStringLiteral("GridNotas"),
                      {QStringLiteral("Filial"), QStringLiteral("Nº NF"), QStringLiteral("Emissão"),
                       QStringLiteral("Entrada"), QStringLiteral("Cód. Opr."), QStringLiteral("Operação"),
                       QStringLiteral("Nº OC"), QStringLiteral("CFOP"), QStringLiteral("Total NF"),
                       QStringLiteral("Desc %"), QStringLiteral("Total IPI"), QStringLiteral("Encargos"),
                       QStringLiteral("Total ICM"), QStringLiteral("ICM Subst."), QStringLiteral("Cód. Prz."),
                       QStringLiteral("Prazo")});
    GridItensNF = grade(AbasNF, QStringLiteral("GridItensNF"),
                        {QStringLiteral("Código"), QStringLiteral("Grade"), QStringLiteral("Descrição"),
                         QStringLiteral("CFOP"), QStringLiteral("Quantidade"), QStringLiteral("PrecoNF"),
                         QStringLiteral("Desc. Vlr"), QStringLiteral("Aliq. IPI"),
                         QStringLiteral("Aliq. ICM"), QStringLiteral("Base ICM")});
    AbasNF->addTab(GridNotas, QStringLiteral("NFs"));
    AbasNF->addTab(GridItensNF, QStringLiteral("Itens"));
    AbasHistorico->addTab(AbasNF, QStringLiteral("NFs de Entrada"));
    connect(AbasNF, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1)
            executa([this] { PMostraItensNF(); });
    });
    Abas->addTab(AbasHistorico, QStringLiteral("Histórico"));
    connect(Abas, &QTabWidget::currentChanged, this, [this](int i) {
        if (Abas->widget(i) == AbasHistorico)
            executa([this] { PMostraHistorico(); });
    });
    Abas->setMaximumHeight(200);

    // The remarks: Enter breaks the line inside, Tab leaves.
    auto *obs = new QWidget(areaCampos());
    auto *ho = new QHBoxLayout(obs);
    ho->setContentsMargins(0, 0, 0, 0);
    auto *rotuloObs = new QLabel(QStringLiteral("Observação:"), obs);
    ho->addWidget(rotuloObs, 0, Qt::AlignTop);
    Observacao = new QPlainTextEdit(obs);
    Observacao->setObjectName(QStringLiteral("Observacao"));
    Observacao->setTabChangesFocus(true);
    Observacao->setToolTip(QStringLiteral("Para sair do Memo aperte TAB."));
    Observacao->setFixedHeight(Observacao->fontMetrics().lineSpacing() * 3 + 12);
    rotuloObs->setBuddy(Observacao);
    ho->addWidget(Observacao, 1);
    // Enter reaches the remarks after the last field; Tab leaves them for Ok.
    if (QWidget *ultimo = editor(QStringLiteral("CAMPOLIVRE2"))) {
        setTabOrder(ultimo, Observacao);
        setTabOrder(Observacao, botao(shell::Botao::Ok));
    }
    auto *saida = new QLabel(QStringLiteral("Para sair\nTecle <TAB>."), obs);
    saida->setObjectName(QStringLiteral("LbSairMemo"));
    saida->setVisible(false);
    ho->addWidget(saida, 0, Qt::AlignTop);
    connect(qApp, &QApplication::focusChanged, saida,
            [this, saida](QWidget *, QWidget *agora) { saida->setVisible(agora == Observacao); });

    auto *botoes = new QWidget(areaCampos());
    auto *h = new QHBoxLayout(botoes);
    h->setContentsMargins(0, 0, 0, 0);
    BtImportar = new QPushButton(QStringLiteral("Importar"), botoes);
    BtImportar->setToolTip(QStringLiteral("Importar os dados de um cliente"));
    h->addWidget(BtImportar);
    BtContasFiliais = new QPushButton(QStringLiteral("F12 - Incluir Conta nas Filiais"), botoes);
    BtContasFiliais->setObjectName(QStringLiteral("BtContasFiliais"));
    h->addWidget(BtContasFiliais);
    BtLimparContas = new QPushButton(QStringLiteral("Limpar Lista"), botoes);
    BtLimparContas->setObjectName(QStringLiteral("BtLimparContas"));
    BtLimparContas->setEnabled(false);
    h->addWidget(BtLimparContas);
    connect(BtLimparContas, &QPushButton::clicked, this, &TFCdForne::PLimpaContasFiliais);
    connect(BtContasFiliais, &QPushButton::clicked, this,
            [this] { executa([this] { PAbreContasFiliais(); }); });
    BtSelecao = new QPushButton(QStringLiteral("Seleção (F7)"), botoes);
    BtSelecao->setObjectName(QStringLiteral("BtSelecao"));
    defineTeclasF({{7, BtSelecao}, {12, BtContasFiliais}});
    h->addWidget(BtSelecao);
    BtEtiquetas = new QPushButton(QStringLiteral("Etiquetas"), botoes);
    BtEtiquetas->setObjectName(QStringLiteral("BtEtiquetas"));
    h->addWidget(BtEtiquetas);
    connect(BtSelecao, &QPushButton::clicked, this, [this] { executa([this] { PAbreFiltro(1); }); });
    connect(BtEtiquetas, &QPushButton::clicked, this, [this] {
        // Labels follow the level of Listagem.
        if (botao(shell::Botao::Lista) && botao(shell::Botao::Lista)->isEnabled())
            executa([this] { PEtiquetas(); });
    });
    h->addStretch();
    // A CEP typed before the address fills it.
    if (auto *cep = qobject_cast<QLineEdit *>(editor(QStringLiteral("CEP"))))
        connect(cep, &QLineEdit::editingFinished, this, [this] {
            if ((Modo() == shell::ModoTela::Inclusao || Modo() == shell::ModoTela::Alteracao) && CnCorvane())
                executa([this] {
                    preencheDoCep(*CnCorvane(), [this](const QString &campo) { return editor(campo); });
                });
        });
    connect(BtImportar, &QPushButton::clicked, this, [this] { executa([this] { BtImportarClick(); }); });
    if (areaCampos()->layout()) {
        areaCampos()->layout()->addWidget(obs);
        areaCampos()->layout()->addWidget(Abas);
        areaCampos()->layout()->addWidget(botoes);
    }
    // The street's F11, the client's Enter and the grids' keys reach the form through its filter on
    // the application: a filter of their own would run each handler twice.
    // "Contendo" beside the search text: the name anywhere instead of at the start.
    if (QLineEdit *texto = campoPesquisa(); texto && texto->parentWidget()) {
        texto->setValidator(nullptr);
        connect(texto, &QLineEdit::textEdited, texto, [texto](const QString &t) {
            const int pos = texto->cursorPosition();
            texto->setText(t.toUpper());
            texto->setCursorPosition(pos);
        });
        Contendo = new QCheckBox(QStringLiteral("Contendo"), texto->parentWidget());
        Contendo->setObjectName(QStringLiteral("Contendo"));
        if (auto *l = qobject_cast<QBoxLayout *>(texto->parentWidget()->layout()))
            l->insertWidget(l->indexOf(texto) + 1, Contendo);
    }
    ligaRegistrosAoLado();
    montaDesativado();
    if (QLineEdit *pessoa = linhaDoCampo("PESSOA_FJ"))
        connect(pessoa, &QLineEdit::textChanged, this, [this] { mascaraDocumento(); });
    // Room in the lists for their descriptions.
    for (const auto &[campo, largura] :
         {std::pair{"CODTIPO", 160}, std::pair{"CODCIDADE", 170}, std::pair{"CTCTBRED", 220},
          std::pair{"CONTACX", 170}, std::pair{"TIPOFORNECE", 100}, std::pair{"PESSOA_FJ", 80}})
        if (QComboBox *lista = listaAoLado(QLatin1String(campo)))
            lista->setMinimumWidth(largura);
    if (QWidget *cliente = editor(QStringLiteral("CODCLIENTE")))
        cliente->setToolTip(QStringLiteral("Caso o fornecedor também seja cliente, este campo deverá apontar "
                                           "para o registro correspondente na tabela de clientes."));
    m_dicas = connect(qApp, &QApplication::focusChanged, this,
                      [this](QWidget *antes, QWidget *agora) { mostraDicaDoCampo(antes, agora); });
    if (QTableWidget *g = GridPesq()) {
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(g, &QWidget::customContextMenuRequested, this, [this, g](const QPoint &p) {
            QMenu menu(this);
            menu.addAction(QStringLiteral("Configurar Pesquisa"), this, &TFCdForne::PConfiguraPesquisa);
            menu.exec(g->viewport()->mapToGlobal(p));
        });
    }
}

namespace {

// A register opened beside the form, kept once, on the form's connection.
template <class Form> void abreRegistro(db::Conexao *conexao)
{
    Form *f = shell::janelaUnica<Form>([conexao] {
        auto *novo = new Form;
        novo->defineConexao(conexao);
        return novo;
    });
    f->mostra();
}

// The coded fields whose register F2 opens while the fields are edited.
const std::pair<const char *, const char *> kRegistroDoCampo[] = {{"CODTIPO", "BtIncluiTipo"},
                                                                  {"CODCIDADE", "BtIncluiCidade"},
                                                                  {"CTCTBRED", "BtIncluiConta"},
                                                                  {"CONTACX", "BtIncluiCaixa"}};

} // namespace

void TFCdForne::ligaRegistrosAoLado()
{
    ligaBotao(QStringLiteral("BtIncluiTipo"), [this] { abreRegistro<cadastros::TCadTipFor>(CnCorvane()); });
    ligaBotao(QStringLiteral("BtIncluiCidade"), [this] { abreRegistro<cadastros::TCadCid>(CnCorvane()); });
    ligaBotao(QStringLiteral("BtIncluiConta"), [this] { abreRegistro<cadastros::TCadCtCtb>(CnCorvane()); });
    ligaBotao(QStringLiteral("BtIncluiCaixa"), [this] { abreRegistro<cadastros::TCadPContas>(CnCorvane()); });
    ligaBotao(QStringLiteral("BtIncluiClientes"), [this] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        db::Conexao *c = CnCorvane();
        clientes::TFCadClie *f =
            shell::janelaUnica<clientes::TFCadClie>([c] { return new clientes::TFCadClie(nullptr, c); });
        QApplication::restoreOverrideCursor();
        f->mostra();
    });
}

void TFCdForne::montaDesativado()
{
    // The state is kept by the described ATIVO, out of sight: the box checked is "N".
    auto *ativo = qobject_cast<shell::EditorLista *>(editor(QStringLiteral("ATIVO")));
    if (!ativo)
        return;
    Desativado = new QCheckBox(QStringLiteral("Desativado"), ativo->parentWidget());
    Desativado->setObjectName(QStringLiteral("Desativado"));
    Desativado->setProperty("Tag", 99); // cleared and enabled here, by ATIVO and the level
    Desativado->setEnabled(false);
    LbDesativado = new QLabel(QStringLiteral("(Desativado)"), ativo->parentWidget());
    LbDesativado->setObjectName(QStringLiteral("LbDesativado"));
    LbDesativado->setStyleSheet(QStringLiteral("color: red"));
    LbDesativado->hide();
    shell::PPoeAoLado(ativo, Desativado);
    shell::PPoeAoLado(Desativado, LbDesativado);
    mostraComRotulo(areaCampos(), ativo, false);
    const auto segue = [this, ativo] {
        const bool desativado = ativo->valor() == u"N";
        Desativado->setChecked(desativado);
        Desativado->setStyleSheet(desativado ? QStringLiteral("color: red") : QString());
        LbDesativado->setVisible(desativado);
    };
    connect(ativo, &QComboBox::currentIndexChanged, this, segue);
    connect(Desativado, &QCheckBox::toggled, this, [ativo, segue](bool marcado) {
        ativo->defineValor(marcado ? QStringLiteral("N") : QStringLiteral("S"));
        segue();
    });
}

bool TFCdForne::emEdicao() const
{
    return Modo() == shell::ModoTela::Inclusao || Modo() == shell::ModoTela::Alteracao;
}

QWidget *TFCdForne::campoComFoco(QWidget *w) const
{
    // A code's list counts as the code.
    for (const char *c : {"CODTIPO", "CODCIDADE", "CTCTBRED", "CONTACX", "ENDERECO", "COMPLEMENTO", "NUMERO",
                          "CEP", "CGCCPF"})
        if (QWidget *e = editor(QLatin1String(c)); e && w) {
            QComboBox *lista = listaAoLado(QLatin1String(c));
            if (w == e || e->isAncestorOf(w) || (lista && (w == lista || lista->isAncestorOf(w))))
                return e;
        }
    return nullptr;
}

void TFCdForne::mostraDicaDoCampo(QWidget *antes, QWidget *agora)
{
    if (!isVisible() || !emEdicao()) {
        mostraDicaDocumento();
        return;
    }
    QLabel *dica = painelStatus(1);
    QWidget *de = campoComFoco(antes), *para = campoComFoco(agora);
    if (de == para)
        return;
    const auto eh = [this](QWidget *w, const char *campo) { return w && w == editor(QLatin1String(campo)); };
    // Leaving a coded field clears its hint; the address puts back the hint it found.
    for (const auto &[campo, botao] : kRegistroDoCampo)
        if (eh(de, campo))
            dica->clear();
    if (eh(de, "ENDERECO") || eh(de, "COMPLEMENTO") || eh(de, "NUMERO")) {
        if (!eh(para, "ENDERECO") && !eh(para, "COMPLEMENTO") && !eh(para, "NUMERO"))
            dica->setText(m_dicaGuardada);
    }
    if (eh(de, "CEP") && Modo() == shell::ModoTela::Inclusao)
        dica->setText(QStringLiteral("*** Para procurar o endereço pelo CEP - Tecle F9 ***"));
    if (eh(para, "CODTIPO"))
        dica->setText(
            QStringLiteral("Clique no botão ao lado ou aperte F2 para incluir um Tipo de Fornecedor."));
    else if (eh(para, "CODCIDADE") && CnCorvane() &&
             cadastros::FEstadoCadastrado(
                 *CnCorvane(),
                 db::paraTexto(shell::valorBanco(editor(QStringLiteral("ESTADO")))).trimmed().toUpper()))
        dica->setText(QStringLiteral("Clique no botão ao lado ou aperte F2 para incluir uma cidade."));
    else if (eh(para, "CTCTBRED"))
        dica->setText(
            QStringLiteral("Clique no botão ao lado ou aperte F2 para incluir uma Conta Contábil."));
    else if (eh(para, "CONTACX"))
        dica->setText(QStringLiteral("Clique no botão ao lado para incluir uma Conta Caixa."));
    else if (eh(para, "ENDERECO")) {
        if (!eh(de, "COMPLEMENTO") && !eh(de, "NUMERO"))
            m_dicaGuardada = dica->text();
        dica->setText(QStringLiteral("*** Para procurar o endereço - Tecle F11 ***"));
    }
}

void TFCdForne::mostraDicaDocumento()
{
    // The document typed as the key of a Consulta.
    auto *doc = qobject_cast<QLineEdit *>(editor(QStringLiteral("CGCCPF")));
    if (!doc)
        doc = editor(QStringLiteral("CGCCPF")) ? editor(QStringLiteral("CGCCPF"))->findChild<QLineEdit *>()
                                               : nullptr;
    if (!doc)
        return;
    const bool chave = Modo() == shell::ModoTela::Consulta && maquina().outraChave() == 1;
    doc->setPlaceholderText(chave ? QStringLiteral("Informe o CNPJ/CPF.") : QString());
    doc->setToolTip(doc->placeholderText());
}

bool TFCdForne::FTeclaF2(int &tecla)
{
    // F2 in a coded field opens its register, so a missing row can be added on the spot.
    if (QWidget *campo = campoComFoco(QApplication::focusWidget()); campo && emEdicao())
        for (const auto &[nome, botao] : kRegistroDoCampo)
            if (campo == editor(QLatin1String(nome))) {
                if (QPushButton *b = botaoDescrito(QLatin1String(botao)); b && b->isEnabled())
                    b->click();
                return true;
            }
    return TFrmCadastroBasico::FTeclaF2(tecla);
}

bool TFCdForne::FTeclaF9(int &tecla)
{
    // In an Inclusão F9 goes to the CEP, from which the address is found.
    if (Modo() == shell::ModoTela::Inclusao) {
        if (QWidget *cep = editor(QStringLiteral("CEP")); cep && cep->isEnabled()) {
            cep->setFocus();
            if (auto *l = qobject_cast<QLineEdit *>(cep))
                l->selectAll();
        }
        return true;
    }
    return TFrmCadastroBasico::FTeclaF9(tecla);
}

QLineEdit *TFCdForne::linhaDoCampo(const char *campo) const
{
    QWidget *e = editor(QLatin1String(campo));
    if (auto *l = qobject_cast<QLineEdit *>(e))
        return l;
    return e ? e->findChild<QLineEdit *>() : nullptr;
}

void TFCdForne::mascaraDocumento()
{
    auto *doc = qobject_cast<shell::EditorMascara *>(editor(QStringLiteral("CGCCPF")));
    if (!doc)
        return;
    QLineEdit *pessoa = linhaDoCampo("PESSOA_FJ");
    doc->mascaraPorPessoa(
        maquina().estado() == shell::EstadoCadastro::AguardaChave || !pessoa ? QString() : pessoa->text());
}

std::unique_ptr<shell::ContextoVerificacao> TFCdForne::FContextoVerificacao()
{
    if (!CnCorvane() || !emEdicao())
        return nullptr;
    return std::make_unique<ContextoFornecedor>(*CnCorvane(), m_parametros, modelo(),
                                                Modo() == shell::ModoTela::Inclusao);
}

bool TFCdForne::FTeclaEnter(int &tecla)
{
    QWidget *foco = QApplication::focusWidget();
    if (!emEdicao() || !foco)
        return TFrmCadastroBasico::FTeclaEnter(tecla);
    // An empty code reached with Enter drops its list to pick from; the person type proposes "F".
    for (const char *campo : {"CODTIPO", "CODCIDADE", "CTCTBRED", "CONTACX", "PESSOA_FJ", "TIPOFORNECE"}) {
        QLineEdit *codigo = linhaDoCampo(campo);
        if (!codigo || foco != codigo)
            continue;
        QComboBox *lista = listaAoLado(QLatin1String(campo));
        UltimaTecla = 0;
        if (!shell::FAbreListaDoCodigoVazio(codigo, lista)) {
            UltimaTecla = tecla;
            break;
        }
        if (QLatin1String(campo) == u"PESSOA_FJ") {
            const int f = lista->findData(QStringLiteral("F"));
            lista->setCurrentIndex(f);
            lista->view()->setCurrentIndex(lista->model()->index(f, lista->modelColumn()));
        }
        return true;
    }
    // A CPF or a CNPJ typed whole chooses the person type.
    if (auto *doc = qobject_cast<shell::EditorMascara *>(editor(QStringLiteral("CGCCPF")));
        doc && foco == doc)
        if (QLineEdit *pessoa = linhaDoCampo("PESSOA_FJ"); pessoa && pessoa->isEnabled()) {
            const qsizetype n = doc->digitos().size();
            if (n == 11 || n == 14)
                pessoa->setText(n == 11 ? QStringLiteral("F") : QStringLiteral("J"));
        }
    // The type goes on to the address, the person type to the contact, the cash account to the
    // second free field when it is there; a refused check brings the focus back to its field.
    for (const auto &[de, para] : {std::pair{"CODTIPO", "ENDERECO"}, std::pair{"PESSOA_FJ", "CONTATO"},
                                   std::pair{"CONTACX", "CAMPOLIVRE2"}}) {
        QLineEdit *codigo = linhaDoCampo(de);
        QComboBox *lista = listaAoLado(QLatin1String(de));
        if (!codigo || (foco != codigo && foco != lista))
            continue;
        const bool tratada = TFrmCadastroBasico::FTeclaEnter(tecla);
        QWidget *alvo = editor(QLatin1String(para));
        QWidget *agora = QApplication::focusWidget();
        if (agora != codigo && agora != lista && alvo && alvo->isVisible() && alvo->isEnabled() &&
            UltimaTecla != 0) {
            UltimaTecla = 0;
            alvo->setFocus();
        }
        return tratada;
    }
    return TFrmCadastroBasico::FTeclaEnter(tecla);
}

void TFCdForne::PMostraBotoes()
{
    mascaraDocumento();
    if (Modo() == shell::ModoTela::Inclusao && painelStatus(1)->text().isEmpty())
        painelStatus(1)->setText(QStringLiteral("*** Para procurar o endereço pelo CEP - Tecle F9 ***"));
    mostraDicaDocumento();
}

TFCdForne::~TFCdForne()
{
    // The windows freed with the form move the focus while its fields are gone.
    disconnect(m_dicas);
}

void TFCdForne::showEvent(QShowEvent *evento)
{
    // The settings are read once the form has its connection.
    if (!m_parametrosLidos && CnCorvane()) {
        m_parametrosLidos = true;
        m_parametros = FCarregaParametrosFornecedor(*CnCorvane());
        if (m_parametros.integraWeb) {
            // Suppliers are kept by the web back office: the form says so once shown and closes.
            QTimer::singleShot(0, this, [this] {
                shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
                                      kMsgFuncaoSoNaRetaguardaWeb);
                close();
            });
        }
        if (m_parametros.codFornecEmp == u"M") // codes typed by the clerk
            maquina().PConfiguraCadastro(descricao()->entidade, true);
        const auto mostra = [this](const char *campo, bool visivel) {
            mostraComRotulo(areaCampos(), editor(QLatin1String(campo)), visivel);
        };
        mostra("CAMPOLIVRE1", !m_parametros.campoLivre1.isEmpty());
        mostra("CAMPOLIVRE2", !m_parametros.campoLivre2.isEmpty());
        mostra("COMISSAO", m_parametros.comissao);
        mostra("CODCLIENTE", m_parametros.vinculaCliente);
        BtImportar->setVisible(m_parametros.vinculaCliente);
        if (QPushButton *b = botaoDescrito(QStringLiteral("BtIncluiClientes")))
            b->setVisible(m_parametros.vinculaCliente);
        carregaLinhas();
        PLimpaCampos(this);
    }
    TFrmCadastroBasico::showEvent(evento);
}

QString TFCdForne::codigoNaTela() const
{
    return db::paraTexto(registroNaTela()[QStringLiteral("CODFORNEC")]).trimmed();
}

void TFCdForne::carregaLinhas()
{
    ListaLinhas->clear();
    db::Conexao *c = CnCorvane();
    if (!c)
        return;
    for (const db::Linha &l :
         c->consultar(QStringLiteral("SELECT CODLINHA, DESCRICAO FROM CADLINHA ORDER BY DESCRICAO"))) {
        auto *i = new QListWidgetItem(shell::FZeroEsquerda(QString::number(l.inteiro(u"CODLINHA")), 3) +
                                          QStringLiteral(" - ") + l.texto(u"DESCRICAO").trimmed(),
                                      ListaLinhas);
        i->setData(Qt::UserRole, int(l.inteiro(u"CODLINHA")));
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        i->setCheckState(Qt::Unchecked);
    }
}

int TFCdForne::linhaFilialAtual() const
{
    for (int i = 0; i < GridContas->rowCount(); ++i)
        if (celula(GridContas, i, 0).left(2) == shell::globais().CodEmpresaAtual)
            return i;
    return -1;
}

void TFCdForne::contaDigitada(QTableWidgetItem *item)
{
    db::Conexao *c = CnCorvane();
    if (!item || item->column() != 1 || !c)
        return;
    const QSignalBlocker bloqueio(GridContas);
    const int r = item->row();
    const QString conta = item->text().trimmed();
    QString descricao = FDescricaoContaFilial(*c, conta);
    if (descricao.startsWith(QLatin1Char('?'))) { // a typed account must exist
        shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
                              fornecedores::kMsgContaNaoCadastrada);
        item->setText(QString());
        descricao.clear();
    }
    auto *d = new QTableWidgetItem(descricao);
    d->setFlags(d->flags() & ~Qt::ItemIsEditable);
    GridContas->setItem(r, 2, d);
}

void TFCdForne::PAbreContasFiliais()
{
    if (Modo() == shell::ModoTela::Nenhum)
        return;
    if (Modo() == shell::ModoTela::Inclusao && !m_contasAbertas) {
        preencheContas({});
        if (const int r = linhaFilialAtual(); r >= 0)
            GridContas->item(r, 1)->setText(
                db::paraTexto(registroNaTela()[QStringLiteral("CTCTBRED")]).trimmed());
    }
    m_contasAbertas =
        m_contasAbertas || Modo() == shell::ModoTela::Inclusao || Modo() == shell::ModoTela::Alteracao;
    Abas->setCurrentWidget(GridContas);
    GridContas->setFocus();
    GridContas->setCurrentCell(std::max(0, linhaFilialAtual()), 1);
}

void TFCdForne::PEscolheContaFilial(int linha)
{
    db::Conexao *c = CnCorvane();
    if (!c || (Modo() != shell::ModoTela::Inclusao && Modo() != shell::ModoTela::Alteracao) || linha < 0 ||
        linha >= GridContas->rowCount())
        return;
    shell::TFMostraContas lista(*c, this);
    lista.filtro.MostraSinteticas = false;
    lista.exec();
    // Giving up empties the row; a choice fills account and description.
    GridContas->item(linha, 1)->setText(lista.ContaAnal.isEmpty() ? QString()
                                                                  : QString::number(lista.ContaRedu));
    if (lista.ContaAnal.isEmpty())
        GridContas->item(linha, 2)->setText(QString());
    GridContas->setCurrentCell(linha, 1);
}

void TFCdForne::PLimpaContasFiliais()
{
    if (Modo() != shell::ModoTela::Inclusao && Modo() != shell::ModoTela::Alteracao)
        return;
    const QSignalBlocker bloqueio(GridContas);
    for (int r = 0; r < GridContas->rowCount(); ++r)
        for (int col : {1, 2})
            if (QTableWidgetItem *i = GridContas->item(r, col))
                i->setText(QString());
}

void TFCdForne::PHabilitaCampos(QObject *componente, bool habilita)
{
    TFrmCadastroBasico::PHabilitaCampos(componente, habilita);
    // Only a level "3" deactivates a supplier, and only one already saved.
    if (componente == this && Desativado) {
        QString nivel;
        FNivelAcesso(nivel);
        Desativado->setEnabled(habilita && Modo() == shell::ModoTela::Alteracao && nivel == u"3");
    }
    if (componente == this)
        BtLimparContas->setEnabled(
            habilita && (Modo() == shell::ModoTela::Inclusao || Modo() == shell::ModoTela::Alteracao));
}

void TFCdForne::preencheContas(const std::vector<ContaFilialFornecedor> &contas)
{
    const QSignalBlocker bloqueio(GridContas);
    GridContas->setRowCount(0);
    db::Conexao *c = CnCorvane();
    if (!c)
        return;
    for (const db::Linha &l :
         c->consultar(QStringLiteral("SELECT CODEMPRESA, NOMEEMPRESA FROM FILIAIS ORDER BY CODEMPRESA"))) {
        const int r = GridContas->rowCount();
        GridContas->insertRow(r);
        const QString empresa = l.texto(u"CODEMPRESA").trimmed();
        auto *filial = new QTableWidgetItem(empresa + QStringLiteral(" - ") +
                                            l.texto(u"NOMEEMPRESA").trimmed().left(10));
        filial->setFlags(filial->flags() & ~Qt::ItemIsEditable);
        GridContas->setItem(r, 0, filial);
        QString conta;
        for (const ContaFilialFornecedor &cf : contas)
            if (cf.codEmpresa.left(2) == empresa)
                conta = cf.contaRedu;
        GridContas->setItem(r, 1, new QTableWidgetItem(conta));
        auto *descricao = new QTableWidgetItem(FDescricaoContaFilial(*c, conta));
        descricao->setFlags(descricao->flags() & ~Qt::ItemIsEditable);
        GridContas->setItem(r, 2, descricao);
    }
}

FornecedorModelo TFCdForne::modelo() const
{
    FornecedorModelo f;
    const shell::RegistroCadastro r = registroNaTela();
    for (const auto &[campo, valor] : r)
        if (campo != u"CODFORNEC")
            f.valores[campo] = valor;
    f.codFornec = codigoNaTela();
    const QString observacao = Observacao->toPlainText();
    f.valores[QStringLiteral("OBSERVACAO")] =
        observacao.trimmed().isEmpty() ? db::Valor(db::Nulo) : observacao;
    if (!m_parametros.comissao)
        f.valores.erase(QStringLiteral("COMISSAO"));
    if (!m_parametros.vinculaCliente)
        f.valores.erase(QStringLiteral("CODCLIENTE"));
    // The current branch's row follows "C. Contábil:".
    std::vector<ContaFilialFornecedor> contas;
    for (int i = 0; i < GridContas->rowCount(); ++i) {
        const QString empresa = celula(GridContas, i, 0).left(2);
        contas.push_back({empresa, empresa == shell::globais().CodEmpresaAtual ? f.texto("CTCTBRED")
                                                                               : celula(GridContas, i, 1)});
    }
    if (m_contasAbertas)
        f.contas = contas;
    for (int i = 0; i < GridContatos->rowCount(); ++i)
        f.contatos.push_back({celula(GridContatos, i, 0), celula(GridContatos, i, 1),
                              celula(GridContatos, i, 2), celula(GridContatos, i, 3),
                              celula(GridContatos, i, 4)});
    for (int i = 0; i < ListaLinhas->count(); ++i)
        if (ListaLinhas->item(i)->checkState() == Qt::Checked)
            f.linhas.insert(ListaLinhas->item(i)->data(Qt::UserRole).toInt());
    return f;
}

void TFCdForne::PLimpaCampos(QObject *componente)
{
    TFrmCadastroBasico::PLimpaCampos(componente);
    if (!GridContatos)
        return;
    GridContatos->clearContents();
    GridContatos->setRowCount(1);
    for (int i = 0; i < ListaLinhas->count(); ++i)
        ListaLinhas->item(i)->setCheckState(Qt::Unchecked);
    preencheContas({});
    m_contasAbertas = false;
    PLimpaHistorico();
}

QWidget *TFCdForne::painelResumo(QWidget *pai, const QString &tipo, const QString &titulo,
                                 const QStringList &rotulos)
{
    auto *g = new QGroupBox(titulo, pai);
    auto *l = new QGridLayout(g);
    l->setContentsMargins(4, 2, 4, 2);
    l->setVerticalSpacing(1);
    const int altura = fontMetrics().height() + 4;
    const auto campo = [&](const QString &nome, int linha, int coluna, bool comData = false) {
        auto *e = new QLineEdit(g);
        e->setObjectName(nome + tipo);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setFixedHeight(altura);
        if (comData) {
            e->setInputMask(QStringLiteral("99/99/9999"));
            e->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 8);
        } else {
            e->setAlignment(Qt::AlignRight);
        }
        l->addWidget(e, linha, coluna);
        m_resumo[nome + tipo] = e;
    };
    const QStringList nomes{QStringLiteral("Primeira"), QStringLiteral("Ultima"), QStringLiteral("Maior")};
    for (int i = 0; i < 3; ++i) {
        l->addWidget(new QLabel(rotulos[i], g), i, 0);
        campo(QStringLiteral("Dt") + nomes[i], i, 1, true);
        campo(QStringLiteral("Num") + nomes[i], i, 2);
        campo(QStringLiteral("Vlr") + nomes[i], i, 3);
    }
    l->addWidget(new QLabel(rotulos[3], g), 3, 0);
    l->addWidget(new QLabel(rotulos[4], g), 3, 1, Qt::AlignRight);
    campo(QStringLiteral("Qtd"), 3, 2);
    campo(QStringLiteral("VlrTotal"), 3, 3);
    l->addWidget(new QLabel(rotulos[5], g), 4, 2, Qt::AlignRight);
    campo(QStringLiteral("Media"), 4, 3);
    return g;
}

QLineEdit *TFCdForne::campoResumo(const QString &nome) const
{
    const auto i = m_resumo.find(nome);
    return i == m_resumo.end() ? nullptr : i->second;
}

void TFCdForne::PLimpaHistorico()
{
    for (const auto &[nome, e] : m_resumo) {
        e->clear();
        if (nome.startsWith(u"Vlr") || nome.startsWith(u"Media"))
            e->setText(dinheiro(Decimal(0)));
        else if (nome.startsWith(u"Qtd"))
            e->setText(QStringLiteral("0"));
    }
    for (QTableWidget *g : {GridTitulos, GridMovimentos, GridOrdens, GridItensOC, GridNotas, GridItensNF})
        g->setRowCount(0);
    AbasOC->setCurrentIndex(0);
    AbasNF->setCurrentIndex(0);
}

void TFCdForne::mostraResumo(const QString &tipo, const ResumoHistorico &r)
{
    const auto mostra = [&](const QString &nome, const std::optional<DocumentoHistorico> &d) {
        if (!d)
            return;
        campoResumo(QStringLiteral("Dt") + nome + tipo)
            ->setText(d->data.toString(QStringLiteral("ddMMyyyy")));
        campoResumo(QStringLiteral("Num") + nome + tipo)->setText(d->numero);
        campoResumo(QStringLiteral("Vlr") + nome + tipo)->setText(dinheiro(d->valor));
    };
    mostra(QStringLiteral("Primeira"), r.primeiro);
    mostra(QStringLiteral("Ultima"), r.ultimo);
    mostra(QStringLiteral("Maior"), r.maior);
    campoResumo(QStringLiteral("Qtd") + tipo)->setText(QString::number(r.quantidade));
    campoResumo(QStringLiteral("VlrTotal") + tipo)->setText(dinheiro(r.total));
    campoResumo(QStringLiteral("Media") + tipo)->setText(dinheiro(r.media));
}

void TFCdForne::PMostraHistorico()
{
    PLimpaHistorico();
    db::Conexao *c = CnCorvane();
    const QString codigo = codigoNaTela();
    if (!c || codigo.isEmpty())
        return;
    const std::vector<OrdemCompra> ordens = FOrdensFornecedor(*c, codigo);
    mostraResumo(QStringLiteral("OC"), FResumoHistorico(FDocumentosDasOrdens(ordens)));
    GridOrdens->setRowCount(int(ordens.size()));
    for (std::size_t i = 0; i < ordens.size(); ++i) {
        const OrdemCompra &o = ordens[i];
        preencheLinha(GridOrdens, int(i),
                      {o.numero, o.codComprador, o.nomeComprador, dataBr(o.emissao), o.codPrazo, o.descPrazo,
                       o.fechado, o.autorizado, o.valor ? dinheiro(*o.valor) : QString()});
    }
    const std::vector<NotaEntrada> notas = FNotasEntradaFornecedor(*c, codigo);
    mostraResumo(QStringLiteral("NF"), FResumoHistorico(FDocumentosDasNotas(notas)));
    GridNotas->setRowCount(int(notas.size()));
    for (std::size_t i = 0; i < notas.size(); ++i) {
        const NotaEntrada &n = notas[i];
        preencheLinha(GridNotas, int(i),
                      {n.empresa, n.numero, dataBr(n.emissao), dataBr(n.entrada), n.codOper, n.operacao,
                       n.numeroOC, n.nop, dinheiro(n.totalNF), dinheiro(n.descPerc), dinheiro(n.totalIpi),
                       dinheiro(n.encargos), dinheiro(n.totalIcm), dinheiro(n.icmSubstit), n.codPrazo,
                       n.prazo});
    }
    const std::vector<TituloAberto> titulos = FTitulosAbertos(*c, codigo);
    GridTitulos->setRowCount(int(titulos.size()));
    for (std::size_t i = 0; i < titulos.size(); ++i) {
        const TituloAberto &t = titulos[i];
        preencheLinha(GridTitulos, int(i),
                      {t.empresa, t.tipoDocto, t.descTipo, t.codDocto, dataBr(t.emissao),
                       dataBr(t.vencimento), dinheiro(t.valorDocto), dinheiro(t.valorDesc),
                       dinheiro(t.valorPago), dinheiro(t.jurosMulta), dinheiro(t.valor), t.situacao,
                       t.historico});
    }
    const std::vector<MovimentoPagar> movimentos = FMovimentosPagar(*c, codigo);
    GridMovimentos->setRowCount(int(movimentos.size()));
    for (std::size_t i = 0; i < movimentos.size(); ++i) {
        const MovimentoPagar &m = movimentos[i];
        preencheLinha(GridMovimentos, int(i),
                      {m.empresa, m.tipoDocto, m.descTipo, m.codDocto, m.numOrd, m.tipoMov,
                       dataBr(m.movimento), dataBr(m.vencimento), dinheiro(m.valorDesc), dinheiro(m.valorMov),
                       dinheiro(m.jurosMulta), m.observacao});
    }
    // Both grids back on their first row.
    if (!ordens.empty())
        GridOrdens->setCurrentCell(0, 0);
    if (!notas.empty())
        GridNotas->setCurrentCell(0, 0);
}

bool TFCdForne::historicoLegivel() const
{
    return Modo() == shell::ModoTela::Pesquisa || Modo() == shell::ModoTela::Consulta ||
           Modo() == shell::ModoTela::Alteracao;
}

void TFCdForne::PMostraItensOC()
{
    GridItensOC->setRowCount(0);
    db::Conexao *c = CnCorvane();
    const int r = GridOrdens->currentRow();
    if (!c || r < 0 || !GridOrdens->item(r, 0) || !historicoLegivel())
        return;
    const std::vector<ItemOrdemCompra> itens = FItensOrdemCompra(*c, GridOrdens->item(r, 0)->text());
    GridItensOC->setRowCount(int(itens.size()));
    for (std::size_t i = 0; i < itens.size(); ++i) {
        const ItemOrdemCompra &t = itens[i];
        preencheLinha(GridItensOC, int(i),
                      {t.empresa, t.codItem, t.descricao, t.codGrade, dataBr(t.entrega),
                       quantidade(t.quantidade), dinheiro(t.precoUnit), dinheiro(t.desconto),
                       quantidade(t.quantEntregue), dinheiro(t.aliqIpi), dinheiro(t.aliqIcms)});
    }
}

void TFCdForne::PMostraItensNF()
{
    GridItensNF->setRowCount(0);
    db::Conexao *c = CnCorvane();
    const int r = GridNotas->currentRow();
    if (!c || r < 0 || !GridNotas->item(r, 1) || !historicoLegivel())
        return;
    const std::vector<ItemNotaEntrada> itens =
        FItensNotaEntrada(*c, GridNotas->item(r, 0)->text(), GridNotas->item(r, 1)->text(), codigoNaTela());
    GridItensNF->setRowCount(int(itens.size()));
    for (std::size_t i = 0; i < itens.size(); ++i) {
        const ItemNotaEntrada &t = itens[i];
        preencheLinha(GridItensNF, int(i),
                      {t.codProd, t.codGrade, t.descricao, t.cfop, quantidade(t.quantidade),
                       dinheiro(t.precoNF), dinheiro(t.descVlr), dinheiro(t.aliqIpi), dinheiro(t.aliqIcm),
                       dinheiro(t.baseIcm)});
    }
}

void TFCdForne::PMostraDados()
{
    TFrmCadastroBasico::PMostraDados();
    db::Conexao *c = CnCorvane();
    const QString codigo = codigoNaTela();
    if (!c || codigo.isEmpty())
        return;
    const std::optional<FornecedorModelo> f = FCarregaFornecedor(*c, codigo);
    if (!f)
        return;
    preencheContas(f->contas ? *f->contas : std::vector<ContaFilialFornecedor>{});
    m_contasAbertas = true;
    const auto obs = f->valores.find(QStringLiteral("OBSERVACAO"));
    Observacao->setPlainText(obs == f->valores.end() ? QString() : db::paraTexto(obs->second));
    GridContatos->clearContents();
    GridContatos->setRowCount(int(f->contatos.size()) + 1); // always an empty row to type in
    for (std::size_t i = 0; i < f->contatos.size(); ++i) {
        const ContatoFornecedor &ct = f->contatos[i];
        const QStringList t{ct.contato, ct.telefone, ct.email, ct.departamento, ct.fax};
        for (int col = 0; col < 5; ++col)
            GridContatos->setItem(int(i), col, new QTableWidgetItem(t[col]));
    }
    for (int i = 0; i < ListaLinhas->count(); ++i)
        ListaLinhas->item(i)->setCheckState(
            f->linhas.count(ListaLinhas->item(i)->data(Qt::UserRole).toInt()) ? Qt::Checked : Qt::Unchecked);
    PMostraHistorico();
}

bool TFCdForne::FValidaDados()
{
    if (!TFrmCadastroBasico::FValidaDados())
        return false;
    db::Conexao *c = CnCorvane();
    if (!c || (Modo() != shell::ModoTela::Inclusao && Modo() != shell::ModoTela::Alteracao))
        return true;
    FornecedorModelo f = modelo();
    shell::Recusa v = FValidaFornecedor(*c, m_parametros, f, Modo() == shell::ModoTela::Inclusao);
    if (v.texto == PerguntaClienteOutroDocumento) {
        // No keeps the record on the client's code, as a refusal without a box.
        if (!shell::confirma(QStringLiteral("Alerta"), PerguntaClienteOutroDocumento)) {
            mostraRecusaDoRegistro(shell::Recusa::semTexto(v.campo));
            return false;
        }
        f = modelo();
        v = FValidaFornecedor(*c, m_parametros, f, Modo() == shell::ModoTela::Inclusao,
                              ClienteOutroDocumento::Aceito);
    }
    if (!mostraRecusaDoRegistro(v))
        return false;
    for (const auto &[campo, valor] : f.valores)
        if (QWidget *e = editor(campo))
            shell::defineValorBanco(e, valor);
    return true;
}

void TFCdForne::PGravaDados()
{
    db::Conexao *c = CnCorvane();
    if (!c)
        return;
    FornecedorModelo f = modelo();
    const QString codigo =
        PGravaFornecedor(*c, shell::sessaoAtual(), m_parametros, f, shell::FLetraModo(Modo()));
    shell::mostraAvisos(f.avisos);
    if (QWidget *chave = CampoChave())
        shell::defineValorBanco(chave, codigo);
}

void TFCdForne::PExcluiRegistroAtual()
{
    if (db::Conexao *c = CnCorvane())
        PExcluiFornecedor(*c, shell::sessaoAtual(), m_parametros, codigoNaTela());
}

bool TFCdForne::substituiExclusao()
{
    db::Conexao *c = CnCorvane();
    const QString codigo = codigoNaTela();
    if (!c || codigo.isEmpty() || !FTemMovimento(*c, codigo))
        return false;
    if (shell::confirma(QStringLiteral("Confirmação"),
                        QStringLiteral("Existem movimentos para este fornecedor.\rDeseja desativa-lo?")))
        PDesativaFornecedor(*c, shell::sessaoAtual(), m_parametros, codigo);
    return true;
}

void TFCdForne::vizinho(bool proximo)
{
    db::Conexao *c = CnCorvane();
    if (!c)
        return;
    QString mensagem;
    const QString codigo =
        FFornecedorVizinho(*c, codigoNaTela(), proximo, Modo() == shell::ModoTela::Pesquisa, mensagem);
    if (codigo.isEmpty()) {
        shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"), mensagem);
        return;
    }
    shell::defineValorBanco(CampoChave(), codigo);
    if (FLocalizaChave())
        PMostraDados();
}

void TFCdForne::PProximoRegistro()
{
    vizinho(true);
}

void TFCdForne::PRegistroAnterior()
{
    vizinho(false);
}

void TFCdForne::PPesquisaCep()
{
    const clientes::REndereco e = clientes::TFFiltroCep::pesquisa(this, CnCorvane());
    if (e.vazio())
        return;
    shell::defineValorBanco(editor(QStringLiteral("ENDERECO")), e.Rua);
    shell::defineValorBanco(editor(QStringLiteral("BAIRRO")), e.Bairro);
    shell::defineValorBanco(editor(QStringLiteral("ESTADO")), e.UF);
    shell::defineValorBanco(editor(QStringLiteral("CEP")), e.Cep);
    shell::defineValorBanco(editor(QStringLiteral("CODCIDADE")), e.CodCidade);
    if (QWidget *fone = editor(QStringLiteral("FONE")))
        fone->setFocus();
}

bool TFCdForne::FTeclaEsc(int &tecla)
{
    if (Observacao && QApplication::focusWidget() == Observacao) { // Esc in the memo: previous field
        focusPreviousChild();
        return true;
    }
    // Esc in the accounts: back to "C. Contábil:" with the current branch's account.
    if (QWidget *f = QApplication::focusWidget(); f && (f == GridContas || GridContas->isAncestorOf(f))) {
        QWidget *conta = editor(QStringLiteral("CTCTBRED"));
        const int r = linhaFilialAtual();
        if (conta && r >= 0 && (Modo() == shell::ModoTela::Inclusao || Modo() == shell::ModoTela::Alteracao))
            shell::defineValorBanco(conta, celula(GridContas, r, 1));
        if (conta && conta->isEnabled())
            conta->setFocus();
        return true;
    }
    return TFrmCadastroBasico::FTeclaEsc(tecla);
}

int TFCdForne::PAbreFiltro(int tag)
{
    if (!m_filtro)
        m_filtro = new cadastros::TFFiltroFo(this, CnCorvane());
    return m_filtro->PMostra(tag);
}

void TFCdForne::PEtiquetas()
{
    db::Conexao *c = CnCorvane();
    if (!c || PAbreFiltro(2) != QDialog::Accepted)
        return;
    const cadastros::TFFiltroFo &f = *m_filtro;
    const FiltroEtiquetaFornecedor filtro{f.codTipo(), f.codCidade(), f.contaContabil(), f.contaCaixa()};
    TFEtqCadastro dialogo(*c,
                          {QStringLiteral("FEtqFornec"), QStringLiteral("Impressão da Etiqueta Fornecedor"),
                           QStringLiteral("fornecedores"), QStringLiteral("fornecedor"), FEtiquetasFornecedor,
                           FValidaEtiquetaFornecedor,
                           [filtro](db::Conexao &cx, const QString &codEtiq) {
                               return FFiltraEtiquetaFornecedor(cx, codEtiq, filtro);
                           },
                           [](db::Conexao &cx, QWidget *pai) {
                               impressao::TFTabEtqConfigCliFor layout(cx, 1, pai);
                               layout.exec();
                           }},
                          this);
    dialogo.exec();
}

void TFCdForne::PImprimeLista(shell::PedidoLista &pedido)
{
    db::Conexao *c = CnCorvane();
    if (!c)
        return;
    if (PAbreFiltro(0) != QDialog::Accepted) {
        pedido.cancelado = true;
        return;
    }
    const cadastros::TFFiltroFo &f = *m_filtro;
    shell::PMontaListaCadastro(*c, shell::sessaoAtual(), *descricao(), pedido, {},
                               {{QStringLiteral("CODTIPO"), f.codTipo()},
                                {QStringLiteral("CODCIDADE"), f.codCidade()},
                                {QStringLiteral("CTCTBRED"), f.contaContabil()},
                                {QStringLiteral("CONTACX"), f.contaCaixa()}});
}

void TFCdForne::PPreencheGradePesquisa()
{
    QTableWidget *g = GridPesq();
    db::Conexao *c = CnCorvane();
    QLineEdit *texto = campoPesquisa();
    if (!g || !c || !texto)
        return;
    const auto campo = listaTipoPesquisa() && listaTipoPesquisa()->currentIndex() == 1
                           ? CampoPesquisaFornecedor::Fantasia
                           : CampoPesquisaFornecedor::Nome;
    const PesquisaFornecedor p =
        FPesquisaFornecedores(*c, campo, texto->text(), Contendo && Contendo->isChecked());
    const std::vector<shell::ColunaPesquisa> colunas =
        shell::FMontaColunasPesquisa(QStringLiteral("FORNECE"), p.colunas);
    g->clear();
    g->setColumnCount(int(p.colunas.size()));
    QStringList titulos;
    for (int i = 0; i < int(p.colunas.size()); ++i)
        titulos << (i < int(colunas.size()) && !colunas[std::size_t(i)].titulo.isEmpty()
                        ? colunas[std::size_t(i)].titulo
                        : p.colunas[i]);
    g->setHorizontalHeaderLabels(titulos);
    g->setRowCount(p.linhas.quantidade());
    for (int r = 0; r < p.linhas.quantidade(); ++r) {
        const db::Linha &l = p.linhas[r];
        for (int col = 0; col < int(p.colunas.size()); ++col) {
            const QString &nome = p.colunas[col];
            const db::Valor v = l.valor(nome);
            // Amounts with the configured decimals.
            QString t = std::holds_alternative<Decimal>(v) && !l.nulo(nome)
                            ? db::paraDecimal(v).texto(p.decimais, QLatin1Char(','))
                            : l.texto(nome).trimmed();
            g->setItem(r, col, new QTableWidgetItem(t));
        }
        // The pick opens the supplier by its code.
        g->item(r, 0)->setData(Qt::UserRole, QStringList{l.texto(u"CODFORNEC").trimmed(), QString()});
    }
    g->resizeColumnsToContents();
    if (p.linhas.quantidade() > 0) {
        g->setCurrentCell(0, 0);
        g->setFocus();
    }
}

void TFCdForne::PAbrePesquisa()
{
    painelStatus(1)->setText(QStringLiteral("P/ selecionar Tecle <ENTER>, ou dê um duplo click."));
}

void TFCdForne::PConfiguraPesquisa()
{
    if (!shell::FUsuarioAcessoTotal(shell::globais().UsuarioAtual)) {
        alerta(QStringLiteral("Você não tem acesso a configuração dos campos de pesquisa!"));
    } else if (db::Conexao *c = CnCorvane()) {
        shell::TabelaPesquisa() = QStringLiteral("FORNECE");
        shell::TFConfPesq::executa(*c, this);
        // The next search reads the new columns.
        GridPesq()->clear();
        GridPesq()->setRowCount(0);
        GridPesq()->setColumnCount(0);
    }
    if (QLineEdit *e = campoPesquisa(); e && e->isVisible() && e->isEnabled())
        e->setFocus();
}

void TFCdForne::BtImportarClick()
{
    db::Conexao *c = CnCorvane();
    if (!c || Modo() != shell::ModoTela::Inclusao)
        return;
    TFImportCliente dialogo(*c, this);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    for (const auto &[campo, valor] : FImportaCliente(*c, dialogo.codigo()))
        if (QWidget *e = editor(campo))
            shell::defineValorBanco(e, valor);
    if (QWidget *tipo = editor(QStringLiteral("CODTIPO")))
        tipo->setFocus();
}

bool TFCdForne::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        auto *tecla = static_cast<QKeyEvent *>(evento);
        auto *w = qobject_cast<QWidget *>(objeto);
        const bool editando = Modo() == shell::ModoTela::Inclusao || Modo() == shell::ModoTela::Alteracao;
        if (w && tecla->key() == Qt::Key_F11 && editando && editor(QStringLiteral("ENDERECO")) &&
            (w == editor(QStringLiteral("ENDERECO")) ||
             editor(QStringLiteral("ENDERECO"))->isAncestorOf(w))) {
            executa([this] { PPesquisaCep(); });
            return true;
        }
        if (auto *l = qobject_cast<QLineEdit *>(objeto);
            l && editando && (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) &&
            l->text().trimmed().isEmpty() && editor(QStringLiteral("CODCLIENTE")) &&
            editor(QStringLiteral("CODCLIENTE"))->isAncestorOf(l)) {
            const auto cliente = cadastros::TFPesqCliente::FEscolhe(this, CnCorvane());
            if (!cliente || cliente->codigo.isEmpty())
                return true; // none chosen: the client keeps the focus
            shell::defineValorBanco(editor(QStringLiteral("CODCLIENTE")), cliente->codigo);
        }
        // Enter on an empty account or on its description picks one from the chart.
        if (objeto == GridContas && editando &&
            (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)) {
            const int r = GridContas->currentRow();
            if (r >= 0 && (GridContas->currentColumn() == 2 || celula(GridContas, r, 1).isEmpty())) {
                executa([this, r] { PEscolheContaFilial(r); });
                return true;
            }
        }
        if (objeto == GridContatos && tecla->key() == Qt::Key_Delete && GridContatos->currentRow() >= 0 &&
            shell::confirma(QStringLiteral("Confirmação"), QStringLiteral("Deseja excluir este contato?"))) {
            GridContatos->removeRow(GridContatos->currentRow());
            if (GridContatos->rowCount() == 0) // one row always remains
                GridContatos->setRowCount(1);
            return true;
        }
        if (objeto == GridContatos && (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)) {
            const int r = GridContatos->currentRow();
            if (r >= 0 && celula(GridContatos, r, 0).isEmpty()) {
                shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
                                      QStringLiteral("O nome do contato não pode ficar em branco!"));
                GridContatos->setCurrentCell(r, 0);
                return true;
            }
            if (r == GridContatos->rowCount() - 1 && GridContatos->currentColumn() == 4)
                GridContatos->setRowCount(GridContatos->rowCount() + 1);
        }
    }
    return TFrmCadastroBasico::eventFilter(objeto, evento);
}

// ---------------------------------------------------------------- client import

TFImportCliente::TFImportCliente(db::Conexao &conexao, QWidget *parent) : QDialog(parent), m_conexao(conexao)
{
    setObjectName(QStringLiteral("FImportCliente"));
    setWindowTitle(QStringLiteral("Importar Clientes"));
    auto *v = new QVBoxLayout(this);
    auto *linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Código :"), this));
    CodCliente = new QLineEdit(this);
    CodCliente->setMaxLength(8);
    linha->addWidget(CodCliente);
    v->addLayout(linha);
    auto *nome = new QHBoxLayout;
    nome->addWidget(new QLabel(QStringLiteral("Cliente :"), this));
    NomeCliente = new QLineEdit(this);
    NomeCliente->setReadOnly(true);
    nome->addWidget(NomeCliente);
    v->addLayout(nome);
    auto *botoes = new QHBoxLayout;
    auto *ok = new QPushButton(QStringLiteral("O&k"), this);
    auto *cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    botoes->addWidget(ok);
    botoes->addWidget(cancelar);
    v->addLayout(botoes);
    connect(ok, &QPushButton::clicked, this, &TFImportCliente::BtOkClick);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(CodCliente, &QLineEdit::textEdited, NomeCliente, [this](const QString &t) {
        if (t.trimmed().isEmpty())
            NomeCliente->clear();
    });
    (new shell::TecladoDialogo(this))->confere(CodCliente, [this] {
        if (CodCliente->text().trimmed().isEmpty()) {
            const auto cliente = cadastros::TFPesqCliente::FEscolhe(this, &m_conexao);
            CodCliente->setText(cliente ? cliente->codigo : QString());
        }
        QString mensagem;
        const QString c = FValidaClienteImportacao(m_conexao, CodCliente->text(), mensagem);
        if (c.isEmpty()) {
            alerta(mensagem);
            return false;
        }
        CodCliente->setText(c);
        NomeCliente->setText(shell::nomePorCodigo(m_conexao, shell::pesquisaClientes(), c).trimmed());
        return true;
    });
}

void TFImportCliente::BtOkClick()
{
    // The code is checked here too: a code typed and confirmed with the mouse is no exception.
    QString mensagem;
    m_codigo = FValidaClienteImportacao(m_conexao, CodCliente->text(), mensagem);
    if (m_codigo.isEmpty()) {
        alerta(mensagem);
        CodCliente->setFocus();
        return;
    }
    accept();
}

} // namespace fornecedores
