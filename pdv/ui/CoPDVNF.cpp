#include "pdv/ui/CoPDVNF.h"

#include "pdv/ChecagensPdv.h"
#include "pdv/ListasPdv.h"
#include "pdv/MensagensPdv.h"
#include "pdv/ui/ExportaBalanca.h"
#include "registers/AcessoCadastros.h"
#include "registers/ui/Parceiros.h"
#include "security/LiberaParametro.h"
#include "security/ui/DlgSelUsu.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/JanelasAbertas.h"
#include "shell/ui/ListaAoLado.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/TecladoDialogo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace pdv {

namespace {

constexpr int kColunasPagina = 2;
enum
{
    Gerais,
    Comissao,
    Clientes,
    Pagamento,
    Preco,
    Produtos,
    Etiquetas,
    Senhas,
    Balanca,
    Troca,
    Contabilidade,
    Rentabilidade,
    kCodigoBarras,
    kCheckOut
};

const QString kTextoComissaoProduto =
    QStringLiteral("Com esta opção marcada o sistema verificará/utilizará a comissão do produto. Caso "
                   "produto não tenha comissão, "
                   "será verificada/utilizada a comissão do pedido, e não havendo comissão no pedido o "
                   "sistema verificará/utilizará "
                   "a comissão do vendedor. Se não houver comissão para produto, pedido e vendedor, os "
                   "valores de comissão ficarão "
                   "zerados por padrão.");
const QString kTextoComissaoPedido =
    QStringLiteral("Com esta opção marcada o sistema verificará/utilizará a comissão do pedido. Se não "
                   "houver comissão para o "
                   "vendedor o sistema fará os cálculos de rentabilidade considerando o valor de comissão "
                   "0,00. O sistema NÃO "
                   "verificará/utilizará os valores de comissão de produto e vendedores.");
const QString kTextoComissaoVendedor =
    QStringLiteral("Com esta opção marcada o sistema verificará/utilizará a comissão do vendedor. Se não "
                   "houver comissão para o "
                   "vendedor o sistema fará os cálculos de rentabilidade considerando o valor de comissão "
                   "0,00. O sistema NÃO "
                   "verificará/utilizará os valores de comissão de produto e pedido.");

void info(const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Informacao, QString(), texto);
}
void aviso(const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, QString(), texto);
}

void desmarcaDesabilita(QCheckBox *c, bool habilitado)
{
    if (!c)
        return;
    if (!habilitado)
        c->setChecked(false);
    c->setEnabled(habilitado);
}

void preencheLista(QListWidget *lista, const CodigosNomes &itens)
{
    lista->clear();
    for (const auto &[cod, desc] : itens) {
        auto *item = new QListWidgetItem(cod + QStringLiteral(" - ") + desc, lista);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

// Puts `w` beside the edit, in the edit's cell of its grid.
void juntaAoLado(QLineEdit *e, QWidget *w)
{
    auto *g = qobject_cast<QGridLayout *>(e->parentWidget() ? e->parentWidget()->layout() : nullptr);
    if (!g)
        return;
    // A layout, not a widget of its own: moving the edit into one would send it to the end of the
    // focus order.
    int r = 0, col = 0, rs = 0, cs = 0;
    g->getItemPosition(g->indexOf(e), &r, &col, &rs, &cs);
    g->removeWidget(e);
    auto *h = new QHBoxLayout;
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(e);
    h->addWidget(w);
    h->addStretch(1);
    g->addLayout(h, r, col, rs, cs);
    QWidget::setTabOrder(e, w);
}

QString codigoItem(const QListWidgetItem *i)
{
    return i->text().left(3);
}

// A code's lookup that may change its rows while its list is open.
class ListaBusca : public QComboBox
{
public:
    using QComboBox::QComboBox;
    std::function<void()> aoAbrir, aoFechar;

    void showPopup() override
    {
        if (aoAbrir)
            aoAbrir();
        QComboBox::showPopup();
    }
    void hidePopup() override
    {
        QComboBox::hidePopup();
        // Once the pick (read from the open list's rows) has been taken.
        if (aoFechar)
            QMetaObject::invokeMethod(this, aoFechar, Qt::QueuedConnection);
    }
};

// Code field and its lookup; the lists that open one row down, as the original's did.
struct Busca
{
    const char *campo;
    const char *lista;
    bool desce;
};
constexpr Busca kBuscas[] = {
    {"TpOpPad", "MostraOperacao", false},         {"TpLanDep", "MostraTpLanDeposito", false},
    {"CtaCxaVdVista", "MostraContaCxa", true},    {"CtaCxaVdPre", "MostraContaCxa2", true},
    {"CartCartao", "MostraCartCartao", true},     {"TpDocPDVN", "MostraTpDocPDVN", true},
    {"TpDocPdvCart", "MostraTpDocPdvCart", true}, {"TpOpTroca", "MostraTroca", false},
    {"meContaCxaDev", "dblcbContaCxaDev", true}};

} // namespace

TFCoPDVNF::TFCoPDVNF(db::Conexao &conexao, const shell::Sessao &sessao, QWidget *parent)
    : QDialog(parent), m_conexao(conexao), m_sessao(sessao)
{
    setObjectName(QStringLiteral("FCoPDVNF"));
    setWindowTitle(QStringLiteral("Configurações do PDV"));
    // Two columns of settings per page without scrolling sideways, inside a 1366x768 screen.
    resize(1300, 680);
    auto *raiz = new QVBoxLayout(this);
    Paginas = new QTabWidget(this);
    Paginas->setObjectName(QStringLiteral("Paginas"));
    raiz->addWidget(Paginas, 1);
    montaPaginas();
    montaListas();

    auto *rodape = new QHBoxLayout;
    auto *reiniciar = new QLabel(
        QStringLiteral("ATENÇÃO: É recomendável reiniciar o sistema para atualizar as configurações."), this);
    rodape->addWidget(reiniciar, 1);
    btPermF11 = new QPushButton(QStringLiteral("Permissões F11"), this);
    btPermF12 = new QPushButton(QStringLiteral("Permissões F12"), this);
    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    btPermF11->setObjectName(QStringLiteral("btPermF11"));
    btPermF12->setObjectName(QStringLiteral("btPermF12"));
    BtOk->setObjectName(QStringLiteral("BtOk"));
    btPermF11->hide();
    btPermF12->hide();
    for (QPushButton *b : {btPermF11, btPermF12, BtOk}) {
        b->setAutoDefault(false);
        rodape->addWidget(b);
    }
    raiz->addLayout(rodape);
    connect(BtOk, &QPushButton::clicked, this, [this] { BtOkClick(); });
    connect(btPermF11, &QPushButton::clicked, this, [this] { permissoesTecla(false); });
    connect(btPermF12, &QPushButton::clicked, this, [this] { permissoesTecla(true); });
    ligaRegras();
    ligaTeclas();
}

QWidget *TFCoPDVNF::controle(const QString &nome) const
{
    const auto i = m_controles.find(nome);
    return i == m_controles.end() ? nullptr : i->second;
}

QCheckBox *TFCoPDVNF::marca(const QString &nome) const
{
    return qobject_cast<QCheckBox *>(controle(nome));
}

QComboBox *TFCoPDVNF::escolha(const QString &nome) const
{
    return qobject_cast<QComboBox *>(controle(nome));
}

QLineEdit *TFCoPDVNF::edicao(const QString &nome) const
{
    return qobject_cast<QLineEdit *>(controle(nome));
}

QWidget *TFCoPDVNF::criaControle(const AjustePdv &a)
{
    QWidget *w = nullptr;
    switch (a.tipo) {
    case TipoAjuste::Marca:
    case TipoAjuste::MarcaOuNulo:
    case TipoAjuste::MarcaInteira:
        w = new QCheckBox(a.rotulo);
        break;
    case TipoAjuste::Opcao:
    case TipoAjuste::Indice:
    case TipoAjuste::IndiceTexto: {
        auto *c = new QComboBox;
        c->setMaximumWidth(320);
        for (const OpcaoAjuste &o : a.opcoes)
            c->addItem(QString(o.legenda).remove(QLatin1Char('&')));
        w = c;
        break;
    }
    default: {
        auto *e = new QLineEdit;
        if (a.tipo == TipoAjuste::Conta)
            e->setInputMask(QStringLiteral("00.00.000;_"));
        else if (a.tamanho > 0)
            e->setMaxLength(a.tamanho);
        if (a.tipo == TipoAjuste::Inteiro || a.tipo == TipoAjuste::Valor || a.tipo == TipoAjuste::Fracao)
            e->setAlignment(Qt::AlignRight);
        e->setMaximumWidth(a.tamanho > 30 ? 420 : 160);
        if (a.tipo == TipoAjuste::Conta)
            e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00.00.000__")));
        w = e;
    }
    }
    w->setObjectName(a.nome);
    m_controles[a.nome] = w;
    return w;
}

void TFCoPDVNF::montaPaginas()
{
    std::vector<QGridLayout *> grades;
    std::vector<int> posicoes;
    for (const QString &titulo : paginasPdv()) {
        auto *rolagem = new QScrollArea;
        rolagem->setWidgetResizable(true);
        rolagem->setFrameShape(QFrame::NoFrame);
        auto *pagina = new QWidget;
        auto *grade = new QGridLayout(pagina);
        grade->setAlignment(Qt::AlignTop);
        grade->setColumnStretch(1, 1);
        grade->setColumnStretch(3, 1);
        rolagem->setWidget(pagina);
        Paginas->addTab(rolagem, titulo);
        grades.push_back(grade);
        posicoes.push_back(0);
    }
    // "&Balança" holds two pages of its own: the bar codes and the check-out scale.
    {
        auto *pagina = qobject_cast<QScrollArea *>(Paginas->widget(Balanca))->widget();
        PaginasBalanca = new QTabWidget;
        PaginasBalanca->setObjectName(QStringLiteral("PaginasBalanca"));
        grades[Balanca]->addWidget(PaginasBalanca, 0, 0);
        for (const char *titulo : {"Código de Barra&s", "Chec&k Out"}) {
            auto *sub = new QWidget;
            auto *grade = new QGridLayout(sub);
            grade->setAlignment(Qt::AlignTop);
            PaginasBalanca->addTab(sub, QString::fromUtf8(titulo));
            grades.push_back(grade);
            posicoes.push_back(0);
        }
        (void)pagina;
    }
    const auto poe = [&](int pagina, QWidget *rotulo, QWidget *campo) {
        const int n = posicoes[std::size_t(pagina)]++;
        const int linha = n / kColunasPagina, coluna = (n % kColunasPagina) * 2;
        if (rotulo) {
            grades[std::size_t(pagina)]->addWidget(rotulo, linha, coluna);
            grades[std::size_t(pagina)]->addWidget(campo, linha, coluna + 1);
        } else {
            grades[std::size_t(pagina)]->addWidget(campo, linha, coluna, 1, 2);
        }
    };
    for (const AjustePdv &a : ajustesPdv()) {
        if (a.pagina == Troca && a.nome != QLatin1String("RdUsuarTroca"))
            continue; // in the exchange box below
        QWidget *w = criaControle(a);
        QLabel *rotulo = nullptr;
        if (!qobject_cast<QCheckBox *>(w)) {
            rotulo = new QLabel(a.rotulo);
            m_rotulos[a.nome] = rotulo;
        }
        const int pagina = a.pagina != Balanca                     ? a.pagina
                           : a.tabela == QLatin1String("PARAMPDV") ? kCodigoBarras
                                                                   : kCheckOut;
        poe(pagina, rotulo, w);
    }

    // The branch's sales file and the quote import of PARANF.
    GeraArqECF = new QCheckBox(QStringLiteral("Exportar TXT para o ECF"));
    GeraArqECF->setObjectName(QStringLiteral("GeraArqECF"));
    poe(Gerais, nullptr, GeraArqECF);
    CaminhoTXTECF = new QLineEdit;
    CaminhoTXTECF->setObjectName(QStringLiteral("CaminhoTXTECF"));
    CaminhoTXTECF->setMaxLength(100);
    auto *rotuloCaminho = new QLabel(QStringLiteral("Caminho TXT:"));
    m_rotulos[QStringLiteral("CaminhoTXTECF")] = rotuloCaminho;
    poe(Gerais, rotuloCaminho, CaminhoTXTECF);
    PermiteOrcNfPDV = new QCheckBox(QStringLiteral("Permitir importar orçamento para o Pdv e Nf"));
    PermiteOrcNfPDV->setObjectName(QStringLiteral("PermiteOrcNfPDV"));
    poe(Gerais, nullptr, PermiteOrcNfPDV);

    // Passwords: only new ones are typed; the stored ones are never read back.
    const auto senha = [&](const char *nome, const char *rotulo) {
        auto *e = new QLineEdit;
        e->setObjectName(QLatin1String(nome));
        e->setEchoMode(QLineEdit::Password);
        e->setMaximumWidth(200);
        poe(Senhas, new QLabel(QString::fromUtf8(rotulo)), e);
        return e;
    };
    SenhaParaTroca = senha("SenhaParaTroca", "Senha p/ liberar troca no PDV :");
    SenhaParaTroca->setMaxLength(8);
    poe(Senhas, nullptr, new QWidget); // the proposal password and its confirmation side by side
    SenhaProposta = senha("SenhaProposta", "Senha proposta:");
    ConfirmaSenhaProposta = senha("ConfirmaSenhaProposta", "Confirma senha:");

    // The exchange box.
    BoxTroca = new QGroupBox(QStringLiteral("Troca"));
    BoxTroca->setObjectName(QStringLiteral("BoxTroca"));
    auto *gradeTroca = new QGridLayout(BoxTroca);
    int linha = 0;
    for (const AjustePdv &a : ajustesPdv()) {
        if (a.pagina != Troca || a.nome == QLatin1String("RdUsuarTroca"))
            continue;
        QWidget *w = criaControle(a);
        if (qobject_cast<QCheckBox *>(w)) {
            gradeTroca->addWidget(w, linha++, 0, 1, 2);
        } else {
            auto *r = new QLabel(a.rotulo);
            m_rotulos[a.nome] = r;
            gradeTroca->addWidget(r, linha, 0);
            gradeTroca->addWidget(w, linha++, 1);
        }
    }
    grades[Troca]->addWidget(BoxTroca, 1, 0, 1, 4);

    // Code fields get their look-up beside them.
    for (const Busca &b : kBuscas) {
        const char *busca = b.lista;
        QLineEdit *e = edicao(QLatin1String(b.campo));
        auto *c = new ListaBusca;
        c->setObjectName(QLatin1String(busca));
        c->setMinimumContentsLength(24);
        c->setMaximumWidth(320);
        m_controles[QLatin1String(busca)] = c;
        juntaAoLado(e, c);
        e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00.00.000___")));
    }

    BtnConfiguraBalanca = new QPushButton(QStringLiteral("Configurar Filizola"));
    BtnConfiguraBalanca->setObjectName(QStringLiteral("BtnConfiguraBalanca"));
    poe(kCheckOut, nullptr, BtnConfiguraBalanca);

    // The scales' product files, from the bar-code settings above.
    auto *exporta = new QGroupBox(QStringLiteral("Exportar Arquivos Para Balança"));
    exporta->setObjectName(QStringLiteral("BoxExportaBalanca"));
    auto *linhaExporta = new QHBoxLayout(exporta);
    BtFilizola = new QPushButton(QStringLiteral("&Filizola"));
    BtFilizola->setObjectName(QStringLiteral("BtFilizola"));
    BtToledo = new QPushButton(QStringLiteral("&Toledo"));
    BtToledo->setObjectName(QStringLiteral("BtToledo"));
    Barra = new QProgressBar;
    Barra->setObjectName(QStringLiteral("Barra"));
    Barra->setVisible(false);
    linhaExporta->addWidget(BtFilizola);
    linhaExporta->addWidget(BtToledo);
    linhaExporta->addWidget(Barra, 1);
    poe(kCodigoBarras, nullptr, exporta);

    // Page "Rentabilidade": what the chosen commission means.
    LblDescricao = new QLabel;
    LblDescricao->setObjectName(QStringLiteral("LblDescricao"));
    LblDescricao->setWordWrap(true);
    poe(Rentabilidade, nullptr, LblDescricao);
}

void TFCoPDVNF::montaListas()
{
    const auto grade = [&](int pagina) {
        auto *rolagem = qobject_cast<QScrollArea *>(Paginas->widget(pagina));
        return qobject_cast<QGridLayout *>(rolagem->widget()->layout());
    };
    const auto fimDe = [](QGridLayout *g) { return g->rowCount(); };

    // Users allowed to change prices.
    GrupoListaUsuarios = new QGroupBox(QStringLiteral("Lista de Usuarios"));
    GrupoListaUsuarios->setObjectName(QStringLiteral("GrupoListaUsuarios"));
    ListaUsuarios = new QListWidget;
    ListaUsuarios->setObjectName(QStringLiteral("ListaUsuarios"));
    // It shows and hides as the price choice is edited: small enough not to push the page about.
    ListaUsuarios->setMaximumHeight(ListaUsuarios->fontMetrics().height() * 10);
    (new QVBoxLayout(GrupoListaUsuarios))->addWidget(ListaUsuarios);
    GrupoListaUsuarios->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    grade(Preco)->addWidget(GrupoListaUsuarios, fimDe(grade(Preco)), 0, 1, 4);

    // Profit coding.
    btCodificar = new QPushButton(QStringLiteral("Codificar"));
    btCodificar->setObjectName(QStringLiteral("btCodificar"));
    grade(Preco)->addWidget(btCodificar, fimDe(grade(Preco)), 0);
    BoxCodificacao = new QGroupBox(QStringLiteral("Codificação do lucro"));
    BoxCodificacao->setObjectName(QStringLiteral("BoxCodificacao"));
    auto *gc = new QGridLayout(BoxCodificacao);
    for (int i = 0; i < 12; ++i) {
        const QString rot = i < 10    ? QString::number(i)
                            : i == 10 ? QStringLiteral("Virgula(,)")
                                      : QStringLiteral("Negativo(-)");
        CL[i] = new QLineEdit;
        CL[i]->setObjectName(QStringLiteral("CL%1").arg(i));
        CL[i]->setMaxLength(1);
        CL[i]->setMaximumWidth(40);
        gc->addWidget(new QLabel(rot), i / 6 * 2, i % 6);
        gc->addWidget(CL[i], i / 6 * 2 + 1, i % 6);
    }
    btCodificarOk = new QPushButton(QStringLiteral("Ok"));
    btCodificarLimpar = new QPushButton(QStringLiteral("Limpar"));
    btCodificarCancel = new QPushButton(QStringLiteral("Cancelar"));
    btCodificarOk->setObjectName(QStringLiteral("btCodificarOk"));
    btCodificarLimpar->setObjectName(QStringLiteral("btCodificarLimpar"));
    btCodificarCancel->setObjectName(QStringLiteral("btCodificarCancel"));
    gc->addWidget(btCodificarOk, 4, 3);
    gc->addWidget(btCodificarLimpar, 4, 4);
    gc->addWidget(btCodificarCancel, 4, 5);
    BoxCodificacao->hide();
    grade(Preco)->addWidget(BoxCodificacao, fimDe(grade(Preco)), 0, 1, 4);

    // Groups exempt from the stock check.
    GrupoNaoValidaEst = new QGroupBox(QStringLiteral("Grupos / subgrupos"));
    GrupoNaoValidaEst->setObjectName(QStringLiteral("GrupoNaoValidaEst"));
    auto *gg = new QGridLayout(GrupoNaoValidaEst);
    ClbGrupo = new QListWidget;
    ClbSubGrupo = new QListWidget;
    ClbGrupo->setObjectName(QStringLiteral("ClbGrupo"));
    ClbSubGrupo->setObjectName(QStringLiteral("ClbSubGrupo"));
    ClbGrupo->setMouseTracking(true);
    ClbSubGrupo->setMouseTracking(true);
    gg->addWidget(new QLabel(QStringLiteral("Grupo")), 0, 0);
    gg->addWidget(new QLabel(QStringLiteral("SubGrupo")), 0, 1);
    gg->addWidget(ClbGrupo, 1, 0);
    gg->addWidget(ClbSubGrupo, 1, 1);
    GrupoNaoValidaEst->hide();
    grade(Produtos)->addWidget(GrupoNaoValidaEst, fimDe(grade(Produtos)), 0, 1, 4);

    // Label groups.
    auto *etq = new QGroupBox(QStringLiteral("Selecione os grupos de produto para impressão"));
    auto *ve = new QVBoxLayout(etq);
    ve->addWidget(
        new QLabel(QStringLiteral("  Este grupo de produtos só será usado para a tabulação 2 do PDV")));
    ListaGruposProd = new QListWidget;
    ListaGruposProd->setObjectName(QStringLiteral("ListaGruposProd"));
    ve->addWidget(ListaGruposProd);
    grade(Etiquetas)->addWidget(etq, fimDe(grade(Etiquetas)), 0, 1, 4);

    // Somatória users.
    auto *soma = new QGroupBox(QStringLiteral("Usuários autorizados a acessar a Somatória"));
    CheckUsuarioSomatoria = new QListWidget;
    CheckUsuarioSomatoria->setObjectName(QStringLiteral("CheckUsuarioSomatoria"));
    (new QVBoxLayout(soma))->addWidget(CheckUsuarioSomatoria);
    grade(Senhas)->addWidget(soma, fimDe(grade(Senhas)), 0, 1, 4);

    // Accounting accounts per instalment.
    for (int q = 0; q < 2; ++q) {
        auto *box = new QGroupBox(q == 0 ? QStringLiteral("Contas Contabeis Cheque")
                                         : QStringLiteral("Contas Contabeis Receber"));
        auto *g = new QGridLayout(box);
        Parcela[q] = new QLineEdit;
        Parcela[q]->setObjectName(q == 0 ? QStringLiteral("ParcCheque") : QStringLiteral("ParcReceber"));
        Parcela[q]->setValidator(new QIntValidator(0, 999, Parcela[q]));
        Parcela[q]->setMaximumWidth(60);
        ContaRedu[q] = new QLineEdit;
        ContaRedu[q]->setObjectName(q == 0 ? QStringLiteral("ContaReduChe") : QStringLiteral("ContaReduRec"));
        ContaRedu[q]->setMaxLength(7);
        ContaRedu[q]->setMaximumWidth(90);
        MostraContaCt[q] = new QComboBox;
        MostraContaCt[q]->setMinimumWidth(400);
        MostraContaCt[q]->setObjectName(q == 0 ? QStringLiteral("MostraContaCtChe")
                                               : QStringLiteral("MostraContaCtRec"));
        BtInclui[q] = new QPushButton(QStringLiteral("Incluir"));
        BtInclui[q]->setObjectName(q == 0 ? QStringLiteral("BtIncluiCheque")
                                          : QStringLiteral("BtIncluiReceber"));
        auto *plano = new QPushButton(QStringLiteral("..."));
        plano->setObjectName(q == 0 ? QStringLiteral("BtIncCtContabil") : QStringLiteral("BtIncCtContabil2"));
        plano->setMaximumWidth(30);
        DbgContas[q] = new QTableWidget(0, 3);
        DbgContas[q]->setObjectName(q == 0 ? QStringLiteral("DbgContasCheque")
                                           : QStringLiteral("DbgContasReceber"));
        DbgContas[q]->setHorizontalHeaderLabels(
            {QStringLiteral("Parcela"), QStringLiteral("Conta Ct"), QStringLiteral("Descrição")});
        DbgContas[q]->setEditTriggers(QAbstractItemView::NoEditTriggers);
        DbgContas[q]->setSelectionBehavior(QAbstractItemView::SelectRows);
        DbgContas[q]->horizontalHeader()->setStretchLastSection(true);
        DbgContas[q]->installEventFilter(this);
        g->addWidget(new QLabel(QStringLiteral("Parcela")), 0, 0);
        g->addWidget(Parcela[q], 0, 1);
        g->addWidget(new QLabel(QStringLiteral("Conta")), 0, 2);
        g->addWidget(ContaRedu[q], 0, 3);
        g->addWidget(MostraContaCt[q], 0, 4);
        g->addWidget(plano, 0, 5);
        g->addWidget(BtInclui[q], 0, 6);
        g->addWidget(DbgContas[q], 1, 0, 1, 7);
        grade(Contabilidade)->addWidget(box, q, 0, 1, 4);
        connect(plano, &QPushButton::clicked, this, [] {
            shell::janelaUnica<cadastros::TCadCtCtb>([] { return new cadastros::TCadCtCtb; })->mostra();
        });
        connect(BtInclui[q], &QPushButton::clicked, this, [this, q] {
            const shell::Recusa r = (q == 0 ? m_trabalho.contasCheque : m_trabalho.contasReceber)
                                        .inclui(m_conexao, Parcela[q]->text().toInt(), ContaRedu[q]->text());
            if (r.recusada()) {
                shell::Recusa naTela = r;
                naTela.campo = r.campo == QLatin1String("Parcela") ? Parcela[q]->objectName()
                                                                   : ContaRedu[q]->objectName();
                shell::mostraRecusa(this, naTela);
                return;
            }
            Parcela[q]->clear();
            ContaRedu[q]->clear();
            MostraContaCt[q]->setCurrentIndex(-1);
            mostraContas(q);
            Parcela[q]->setFocus();
        });
        connect(MostraContaCt[q], &QComboBox::activated, this,
                [this, q](int i) { ContaRedu[q]->setText(MostraContaCt[q]->itemData(i).toString()); });
    }
}

bool TFCoPDVNF::confereConta(int q)
{
    if (ContaRedu[q]->text().trimmed().isEmpty())
        return true;
    ContaDigitada r = FConfereContaDigitada(m_conexao, ContaRedu[q]->text());
    if (r.recusada()) {
        r.campo = ContaRedu[q]->objectName();
        MostraContaCt[q]->setCurrentIndex(-1);
        return shell::mostraRecusa(this, r);
    }
    MostraContaCt[q]->setCurrentIndex(MostraContaCt[q]->findData(QString::number(r.conta.contaRedu)));
    return true;
}

void TFCoPDVNF::mostraContas(int q)
{
    const ContasParcela &contas = q == 0 ? m_trabalho.contasCheque : m_trabalho.contasReceber;
    DbgContas[q]->setRowCount(int(contas.linhas().size()));
    for (int i = 0; i < int(contas.linhas().size()); ++i) {
        const ContaParcela &c = contas.linhas()[std::size_t(i)];
        DbgContas[q]->setItem(i, 0, new QTableWidgetItem(QString::number(c.parcela)));
        DbgContas[q]->setItem(i, 1, new QTableWidgetItem(c.conta.contaAnal));
        DbgContas[q]->setItem(i, 2, new QTableWidgetItem(c.conta.descricao));
    }
}

bool TFCoPDVNF::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Delete)
        for (int q = 0; q < 2; ++q)
            if (o == DbgContas[q] && DbgContas[q]->currentRow() >= 0) {
                (q == 0 ? m_trabalho.contasCheque : m_trabalho.contasReceber)
                    .remove(DbgContas[q]->currentRow());
                mostraContas(q);
                return true;
            }
    return QDialog::eventFilter(o, e);
}

void TFCoPDVNF::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // The lists are built once: a later activation keeps what was edited.
    if (!m_carregou)
        carrega();
}

void TFCoPDVNF::mostraAjuste(const AjustePdv &a)
{
    QWidget *w = controle(a.nome);
    if (auto *c = qobject_cast<QCheckBox *>(w))
        c->setChecked(m_carregado.marca(a.nome));
    else if (auto *c = qobject_cast<QComboBox *>(w))
        c->setCurrentIndex(m_carregado.indice(a.nome));
    else if (auto *e = qobject_cast<QLineEdit *>(w)) {
        switch (a.tipo) {
        case TipoAjuste::Inteiro:
            e->setText(QString::number(m_carregado.inteiro(a.nome)));
            break;
        case TipoAjuste::Valor:
            e->setText(
                m_carregado.vazios.count(a.nome) && m_carregado.vazios.at(a.nome)
                    ? QString()
                    : shell::FFormataNumero(QStringLiteral("##0.00"), m_carregado.valor(a.nome)).trimmed());
            break;
        case TipoAjuste::Fracao:
            e->setText(FTaxaParaTela(m_carregado.valor(a.nome)));
            break;
        case TipoAjuste::Conta:
            e->setText(FContaParaTela(m_carregado.texto(a.nome)));
            break;
        default:
            e->setText(m_carregado.texto(a.nome));
        }
    }
}

void TFCoPDVNF::carrega()
{
    m_carregou = true;
    m_carregado = FCarregaPdvSettings(m_conexao, m_sessao.CodEmpresaAtual);
    m_trabalho = m_carregado;

    // Look-ups: a blank row first, for a blank code.
    const auto enche = [&](const char *nome, const CodigosNomes &itens, bool conta = false) {
        shell::LinhasLista linhas;
        for (const auto &[cod, desc] : itens) {
            const QString naTela = conta ? FContaParaTela(cod) : cod; // as the code shows it
            linhas.emplace_back(naTela, desc.isEmpty() ? naTela : naTela + QStringLiteral(" - ") + desc);
        }
        shell::PPreencheListaCodigos(escolha(QLatin1String(nome)), linhas, QString());
    };
    CodigosNomes operacoes, trocas;
    m_operacoes.clear();
    for (const cadastros::OperacaoCadastrada &o : cadastros::FOperacoesCadastradas(m_conexao)) {
        const bool ativa = o.ativo.isEmpty() || o.ativo == QLatin1String("S");
        operacoes.emplace_back(o.codigo, o.descricao);
        m_operacoes.emplace_back(o.codigo, o.codigo + QStringLiteral(" - ") + o.descricao, o.tipo);
        if (ativa && o.tipo == QLatin1String("A") && o.devVenda == QLatin1String("S"))
            trocas.emplace_back(o.codigo, o.descricao);
    }
    enche("MostraOperacao", operacoes);
    enche("MostraTroca", trocas);
    enche("MostraTpLanDeposito", cadastros::FTiposLancamento(m_conexao));
    enche("MostraTpDocPDVN", cadastros::FTiposDocumento(m_conexao));
    enche("MostraTpDocPdvCart", cadastros::FTiposDocumento(m_conexao));
    const CodigosNomes contasC = FContasCaixa(m_conexao, QStringLiteral("C"));
    enche("MostraContaCxa", contasC, true);
    enche("MostraContaCxa2", contasC, true);
    enche("dblcbContaCxaDev", FContasCaixa(m_conexao, QStringLiteral("D")), true);
    enche("MostraCartCartao", FCarteiras(m_conexao));
    for (int q = 0; q < 2; ++q) {
        MostraContaCt[q]->clear();
        for (const ContaContabil &c : FContasAnaliticas(m_conexao))
            MostraContaCt[q]->addItem(c.descricao + QStringLiteral(" - ") + c.contaAnal,
                                      QString::number(c.contaRedu));
        MostraContaCt[q]->setCurrentIndex(-1);
        mostraContas(q);
    }

    // Lists.
    ListaUsuarios->clear();
    for (const QString &u : FUsuariosCadastrados(m_conexao)) {
        auto *i = new QListWidgetItem(u, ListaUsuarios);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        i->setCheckState(m_carregado.usuariosAlteraPreco.contains(u) ? Qt::Checked : Qt::Unchecked);
    }
    CheckUsuarioSomatoria->clear();
    for (const UsuarioSomatoria &u : m_carregado.somatoria) {
        auto *i = new QListWidgetItem(u.usuario, CheckUsuarioSomatoria);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        i->setCheckState(u.acessa ? Qt::Checked : Qt::Unchecked);
    }
    preencheLista(ListaGruposProd, FGruposProduto(m_conexao, true));
    for (int i = 0; i < ListaGruposProd->count(); ++i)
        if (m_carregado.gruposEtiqueta.contains(codigoItem(ListaGruposProd->item(i))))
            ListaGruposProd->item(i)->setCheckState(Qt::Checked);

    for (const AjustePdv &a : ajustesPdv())
        mostraAjuste(a);
    GeraArqECF->setChecked(m_carregado.geraArqEcf);
    CaminhoTXTECF->setText(m_carregado.caminhoTxtEcf);
    PermiteOrcNfPDV->setChecked(m_carregado.permiteOrcNfPdv);
    SenhaParaTroca->clear();
    SenhaProposta->clear();
    ConfirmaSenhaProposta->clear();
    SenhaParaTroca->setPlaceholderText(m_carregado.temSenhaTroca ? QStringLiteral("(gravada)") : QString());
    SenhaProposta->setPlaceholderText(m_carregado.temSenhaProposta ? QStringLiteral("(gravada)") : QString());

    // What the database decides, once.
    for (const char *n : {"UtilizaEntregaPDV", "ImportaEntregaOrc"})
        controle(QLatin1String(n))->setVisible(m_carregado.utilizaControleEntrega);
    controle(QStringLiteral("TotaisPDVContSer"))->setVisible(m_carregado.controleSerie);
    m_rotulos[QStringLiteral("TotaisPDVContSer")]->setVisible(m_carregado.controleSerie);
    controle(QStringLiteral("PermiteAlterarClientePDV"))->setEnabled(!m_sessao.UsarIntegracao);
    for (const char *n : {"Comissao1", "Comissao2", "Comissao3"})
        controle(QLatin1String(n))->setEnabled(m_carregado.precoEspecialComGrade);
    for (const char *n : {"NumPdvIgualOrc", "GRNumerarPdv"})
        controle(QLatin1String(n))->setEnabled(!m_carregado.importaPedidoEcf);
    controle(QStringLiteral("ModRota"))->setVisible(false);
    m_rotulos[QStringLiteral("ModRota")]->setVisible(false);
    controle(QStringLiteral("ModRota"))->setEnabled(false);
    Paginas->setTabVisible(Rentabilidade, m_carregado.ativaRentabilidade);
    for (const AjustePdv &a : ajustesPdv())
        if (!m_carregado.presente(a.nome)) {
            controle(a.nome)->setVisible(false);
            if (m_rotulos.count(a.nome))
                m_rotulos[a.nome]->setVisible(false);
            if (a.nome == QLatin1String("CartCartao"))
                controle(QStringLiteral("MostraCartCartao"))->setVisible(false);
            if (a.nome == QLatin1String("UsaBalancaCheckout"))
                for (const char *n : {"TipoBalanca", "PortaBalanca"})
                    controle(QLatin1String(n))->setEnabled(false);
        }
    btPermF11->show();
    btPermF12->show();
    Paginas->setCurrentIndex(Gerais);
    aplicaRegras();
    habilitaTroca(m_carregado.opcao(QStringLiteral("RdUsuarTroca")) == QLatin1String("S"));
    if (!m_carregado.aviso.isEmpty())
        aviso(m_carregado.aviso);
}

void TFCoPDVNF::habilitaTroca(bool ligada)
{
    BoxTroca->setVisible(ligada);
    if (!ligada)
        return;
    for (const char *n : {"RadioMexerPreco", "cbGeraLancSaidaCxa", "meContaCxaDev", "CkPrecoTrocaAtual",
                          "TpOpTroca", "rgTrocoTrocaGeraCredito"})
        if (const AjustePdv *a = FAjustePdv(QLatin1String(n)))
            mostraAjuste(*a);
}

// The rules that follow a control's state; run after loading and on every change. A rule's own
// changes do not start the rules again: a second pass settles what one rule changed for another.
void TFCoPDVNF::aplicaRegras()
{
    if (m_aplicando)
        return;
    m_aplicando = true;
    for (int passada = 0; passada < 2; ++passada)
        aplicaRegrasUmaVez();
    m_aplicando = false;
}

void TFCoPDVNF::aplicaRegrasUmaVez()
{
    const auto ck = [this](const char *n) { return marca(QLatin1String(n)); };
    const auto on = [&](const char *n) { return ck(n) && ck(n)->isChecked(); };

    // The typed seller and the user's own seller exclude each other.
    if (on("CkUsaVendedorVinculadoUsuario") && ck("CkUsaVendedorVinculadoUsuario")->isEnabled())
        desmarcaDesabilita(ck("InfVend"), false);
    desmarcaDesabilita(ck("InfVenIn"), on("InfVend"));
    desmarcaDesabilita(ck("InfCodBarraVend"), on("InfVend"));
    if (ck("InfVend")->isEnabled())
        desmarcaDesabilita(ck("CkUsaVendedorVinculadoUsuario"), !on("InfVend"));
    desmarcaDesabilita(ck("AltComis"), on("CkComissaoVisivel"));
    desmarcaDesabilita(ck("ExibeInfCadCliente"), on("InfCliente"));
    auto *dias = edicao(QStringLiteral("DiasSegurancaBloqCheque"));
    const bool bloqueia = escolha(QStringLiteral("ClienteAtrasoPdv"))->currentIndex() > 0;
    if (!bloqueia && dias->isEnabled())
        dias->setText(QStringLiteral("0"));
    dias->setEnabled(bloqueia);
    desmarcaDesabilita(ck("ImpCarneRave"), on("ImpCarne"));
    if (!on("ImpCarneRave"))
        edicao(QStringLiteral("CaminhoCarneRave"))->clear();
    edicao(QStringLiteral("CaminhoCarneRave"))->setEnabled(on("ImpCarneRave"));
    desmarcaDesabilita(ck("cbImpPromisTotal"), on("ImpPromissorias"));
    desmarcaDesabilita(ck("ImprimeAposF10Pdv"), on("FaturarPDVNoF11"));
    controle(QStringLiteral("TipoSenhaAoCancelar"))->setEnabled(on("PedeSenhaSaidaPDV"));
    if (on("AcProRep")) {
        ck("ChecaTotaisFinalPDV")->setChecked(true);
        ck("ChecaTotaisFinalPDV")->setEnabled(false);
    } else {
        ck("ChecaTotaisFinalPDV")->setEnabled(true);
    }
    desmarcaDesabilita(ck("ImportaEntregaOrc"), on("UtilizaEntregaPDV"));
    if (on("ValidaComponentesKit"))
        desmarcaDesabilita(ck("AlteraComponentesKit"), false);
    else if (on("AlteraComponentesKit"))
        desmarcaDesabilita(ck("ValidaComponentesKit"), false);
    else {
        ck("ValidaComponentesKit")->setEnabled(true);
        ck("AlteraComponentesKit")->setEnabled(true);
    }
    controle(QStringLiteral("rgpPrecoKit"))->setVisible(on("PrecoKit"));
    m_rotulos[QStringLiteral("rgpPrecoKit")]->setVisible(on("PrecoKit"));
    const QString validar = opcaoNaTela(QStringLiteral("RgValidEstPDV"));
    desmarcaDesabilita(ck("CkAvisarEstoqueOnLine"), validar == QLatin1String("A"));
    desmarcaDesabilita(ck("CbValidaEstGrupo"), validar != QLatin1String("N"));
    if (on("DtMvGeralPedido"))
        desmarcaDesabilita(ck("DtMvGeralEntrega"), false);
    else if (on("DtMvGeralEntrega"))
        desmarcaDesabilita(ck("DtMvGeralPedido"), false);
    else {
        ck("DtMvGeralPedido")->setEnabled(true);
        ck("DtMvGeralEntrega")->setEnabled(true);
    }
    controle(QStringLiteral("FormaConferencia"))->setEnabled(on("ValidaItensOrcamento"));
    desmarcaDesabilita(ck("PedirTipoPrecoPDV"), !on("InfTVenda"));
    desmarcaDesabilita(ck("chkTpVendaNoPrcTabela"), on("InfTVenda"));
    controle(QStringLiteral("PadraoAVista"))->setVisible(on("BlVdPrVista"));
    m_rotulos[QStringLiteral("PadraoAVista")]->setVisible(on("BlVdPrVista"));
    btCodificar->setEnabled(escolha(QStringLiteral("ExibirLucroPDV"))->currentIndex() == 2);
    mostraListaUsuarios();
    CaminhoTXTECF->setVisible(GeraArqECF->isChecked());
    m_rotulos[QStringLiteral("CaminhoTXTECF")]->setVisible(GeraArqECF->isChecked());

    // The check-out scale.
    const bool balanca =
        on("UsaBalancaCheckout") && m_carregado.presente(QStringLiteral("UsaBalancaCheckout"));
    auto *tipo = escolha(QStringLiteral("TipoBalanca"));
    if (!balanca)
        tipo->setCurrentIndex(-1);
    tipo->setEnabled(balanca);
    auto *porta = escolha(QStringLiteral("PortaBalanca"));
    porta->setEnabled(balanca);
    porta->setVisible(balanca && tipo->currentIndex() == 1);
    m_rotulos[QStringLiteral("PortaBalanca")]->setVisible(balanca && tipo->currentIndex() == 1);
    BtnConfiguraBalanca->setVisible(balanca && tipo->currentIndex() == 0);

    // The exempt groups' box.
    GrupoNaoValidaEst->setVisible(on("CbValidaEstGrupo"));

    const int comissao = escolha(QStringLiteral("RgComissao"))->currentIndex();
    LblDescricao->setText(comissao == 0   ? kTextoComissaoProduto
                          : comissao == 1 ? kTextoComissaoPedido
                          : comissao == 2 ? kTextoComissaoVendedor
                                          : QString());
}

// The users who may change prices are shown only while the price choice that uses them is being
// edited: on it, or in the list reached from it.
void TFCoPDVNF::mostraListaUsuarios()
{
    const QString altera = opcaoNaTela(QStringLiteral("AlteraPreco"));
    QWidget *foco = QApplication::focusWidget();
    const bool editando =
        foco && (foco == controle(QStringLiteral("AlteraPreco")) || GrupoListaUsuarios->isAncestorOf(foco));
    GrupoListaUsuarios->setVisible(
        editando &&
        (altera == QLatin1String("S") || altera == QLatin1String("M") || altera == QLatin1String("X")));
}

// Enter on a blank code opens its list.
bool TFCoPDVNF::abreListaVazia(const QString &campo)
{
    for (const Busca &b : kBuscas)
        if (campo == QLatin1String(b.campo))
            return shell::FAbreListaDoCodigoVazio(edicao(campo), escolha(QLatin1String(b.lista)));
    return false;
}

void TFCoPDVNF::teclaEsc()
{
    if (!BoxCodificacao->isHidden()) {
        btCodificarCancel->click();
        return;
    }
    QWidget *foco = focusWidget();
    if (foco == controle(QStringLiteral("MostraOperacao"))) {
        edicao(QStringLiteral("TpOpPad"))->clear();
        controle(QStringLiteral("MascQuant"))->setFocus();
        return;
    }
    if (foco == ListaUsuarios) {
        controle(QStringLiteral("AlteraPreco"))->setFocus();
        return;
    }
    if (foco == controle(QStringLiteral("NumCopPad")))
        return;
    for (const Busca &b : kBuscas)
        if (escolha(QLatin1String(b.lista))->view()->isVisible())
            return;
    reject();
}

void TFCoPDVNF::ligaTeclas()
{
    m_teclado = new shell::TecladoDialogo(this);
    m_teclado->esc([this] { teclaEsc(); });
    m_teclado->tecla(Qt::Key_F11, btPermF11).tecla(Qt::Key_F12, btPermF12);

    // Enter leaves a field: its check, then the next field; on a blank code, its list.
    for (auto &[nome, w] : m_controles)
        if (auto *e = qobject_cast<QLineEdit *>(w)) {
            const QString n = nome;
            m_teclado->tecla(e, Qt::Key_Return, [this, n] { return abreListaVazia(n); });
            m_teclado->confere(e, [this, n] { return confereSaida(n); });
        }
    for (int q = 0; q < 2; ++q) {
        m_teclado->tecla(ContaRedu[q], Qt::Key_Return, [this, q] {
            return shell::FAbreListaDoCodigoVazio(ContaRedu[q], MostraContaCt[q]);
        });
        m_teclado->confere(ContaRedu[q], [this, q] { return confereConta(q); });
    }

    // The up arrow goes back from the choices too, but not from these, which use it.
    QWidget *operacao = controle(QStringLiteral("MostraOperacao"));
    QWidget *troco = controle(QStringLiteral("dblcbContaCxaDev"));
    for (QComboBox *c : findChildren<QComboBox *>())
        if (c != operacao && c != troco)
            m_teclado->tecla(c, Qt::Key_Up, [this] {
                shell::TecladoDialogo::moveFoco(this, false);
                return true;
            });
    m_teclado->tecla(controle(QStringLiteral("NumCopPad")), Qt::Key_Up, [] { return true; });
    m_teclado->antesDosControles();

    // The users' list follows the price choice and where the focus is.
    QWidget::setTabOrder(controle(QStringLiteral("AlteraPreco")), ListaUsuarios);
    m_ligacaoFoco = connect(qApp, &QApplication::focusChanged, this, [this] { mostraListaUsuarios(); });
}

QString TFCoPDVNF::opcaoNaTela(const QString &nome) const
{
    const AjustePdv *a = FAjustePdv(nome);
    const int i = escolha(nome) ? escolha(nome)->currentIndex() : -1;
    return a && i >= 0 && i < int(a->opcoes.size()) ? a->opcoes[std::size_t(i)].valor : QString();
}

void TFCoPDVNF::ligaRegras()
{
    for (auto &[nome, w] : m_controles) {
        if (auto *c = qobject_cast<QCheckBox *>(w))
            connect(c, &QCheckBox::toggled, this, [this] { aplicaRegras(); });
        else if (auto *c = qobject_cast<QComboBox *>(w))
            connect(c, &QComboBox::currentIndexChanged, this, [this] { aplicaRegras(); });
    }
    connect(GeraArqECF, &QCheckBox::toggled, this, [this] { aplicaRegras(); });

    const auto clique = [this](const char *nome, auto &&acao) {
        QCheckBox *c = marca(QLatin1String(nome));
        connect(c, &QCheckBox::clicked, this, [c, acao](bool marcado) { acao(c, marcado); });
    };
    const auto ck = [this](const char *n) { return marca(QLatin1String(n)); };

    clique("CkUsaVendedorVinculadoUsuario",
           [ck](QCheckBox *, bool m) { desmarcaDesabilita(ck("InfVend"), !m); });
    for (const char *n : {"InfVenIn", "UsaVendedor2"})
        clique(n, [ck](QCheckBox *, bool m) {
            if (m)
                ck("InfCodBarraVend")->setChecked(false);
        });
    clique("InfCodBarraVend", [ck](QCheckBox *, bool m) {
        if (m) {
            ck("InfVenIn")->setChecked(false);
            ck("UsaVendedor2")->setChecked(false);
        }
    });
    clique("ImpCarne", [](QCheckBox *, bool m) {
        if (m)
            info(QStringLiteral(
                "Para utilização do carnê impresso é recomendado que verifique primeiro o layout padrão "
                "que é oferecido pela KVZ.\rEm caso de dúvidas favor entrar em contato com o suporte "
                "da KVZ INFORMÁTICA."));
    });
    clique("GerarRecDataEntrega", [ck](QCheckBox *, bool m) {
        if (m)
            ck("GerarrecDataFatura")->setChecked(false);
    });
    clique("GerarrecDataFatura", [ck](QCheckBox *, bool m) {
        if (m)
            ck("GerarRecDataEntrega")->setChecked(false);
    });
    clique("AcProRep", [this](QCheckBox *, bool m) {
        if (m && Paginas->currentIndex() == Produtos)
            aviso(QStringLiteral("Ao marcar o parâmetro (Aceitar produtos repetidos) o sistema irá marcar o "
                                 "parâmetro\r(Checar totais ao final) da aba Gerais PDV."));
    });
    // Reserve, header checks and imported-quote lock: never the three together.
    for (const char *n : {"UsaReserva", "ValidaCabec", "AlteraPdvImp"})
        clique(n, [ck](QCheckBox *c, bool m) {
            if (m && ck("UsaReserva")->isChecked() && ck("ValidaCabec")->isChecked() &&
                ck("AlteraPdvImp")->isChecked()) {
                aviso(QStringLiteral(
                    "Você optou por utilizar reserva, o que não é permitido acontecer se o sistema "
                    "estiver\rconfigurado para \"Validar campos cabeçalho\" e \"Bloquear PDV com "
                    "orçamento importado\".\rNão é possível marcar estas opções simultaneamente."));
                c->setChecked(false);
                if (c == ck("UsaReserva"))
                    c->setFocus();
            }
        });
    clique("PDVImportaFormaPagOrc", [ck](QCheckBox *c, bool m) {
        QCheckBox *imp = ck("AlteraPdvImp");
        if (!m) {
            imp->setEnabled(true);
            return;
        }
        if (!(ck("UsaReserva")->isChecked() && ck("ValidaCabec")->isChecked()))
            imp->setChecked(true);
        if (imp->isChecked()) {
            imp->setEnabled(false);
        } else {
            aviso(QStringLiteral("Verifique a compatibilidade dos parâmetros marcados."));
            c->setChecked(false);
            c->setFocus();
        }
    });
    clique("ValidaComponentesKit",
           [ck](QCheckBox *, bool m) { desmarcaDesabilita(ck("AlteraComponentesKit"), !m); });
    clique("AlteraComponentesKit",
           [ck](QCheckBox *, bool m) { desmarcaDesabilita(ck("ValidaComponentesKit"), !m); });
    clique("DtMvGeralPedido", [ck](QCheckBox *, bool m) { desmarcaDesabilita(ck("DtMvGeralEntrega"), !m); });
    clique("DtMvGeralEntrega", [ck](QCheckBox *, bool m) { desmarcaDesabilita(ck("DtMvGeralPedido"), !m); });
    clique("MostraUltimoPreco", [ck](QCheckBox *c, bool m) {
        if (m && !ck("GRNumerarPdv")->isChecked()) {
            aviso(QStringLiteral(
                "Esta opção só poderá ser marcada caso o PDV esteja configurado para numeração "
                "automática!"));
            c->setChecked(false);
        }
    });
    clique("GRNumerarPdv", [ck](QCheckBox *, bool m) {
        if (!m && ck("MostraUltimoPreco")->isChecked()) {
            aviso(QStringLiteral(
                "A opção \"Mostrar último preço de venda dos produtos\" será desmarcada.\rPara "
                "marcá-la, o PDV deve estar configurado para numeração automática!"));
            ck("MostraUltimoPreco")->setChecked(false);
        }
    });
    clique("BaixaEstGrvPdv", [this](QCheckBox *c, bool m) {
        if (!m)
            return;
        const auto op = cadastros::FOperacaoCadastrada(
            m_conexao, shell::FZeroEsquerda(edicao(QStringLiteral("TpOpPad"))->text(), 3));
        if (op && op->atualEst == QLatin1String("N")) {
            aviso(QStringLiteral(
                "O tipo de operação utilizado no PDV não atualiza estoque,\rportanto não será possível "
                "marcar este parâmetro!"));
            c->setChecked(false);
        }
    });
    clique("ckInsereFrete", [](QCheckBox *, bool) {
        aviso(QStringLiteral(
            "A mudança deste parâmetro pode provocar distorções na somatória, caso haja vendas com "
            "frete durante o período do relatório."));
    });
    clique("cbGeraLancSaidaCxa", [this](QCheckBox *, bool m) {
        if (!m)
            edicao(QStringLiteral("meContaCxaDev"))->clear();
    });
    connect(escolha(QStringLiteral("RdUsuarTroca")), &QComboBox::activated, this,
            [this](int i) { habilitaTroca(i == 0); });
    connect(escolha(QStringLiteral("Credito")), &QComboBox::activated, this, [this](int i) {
        if (i != 0)
            return;
        try {
            m_conexao.consultar(QStringLiteral("SELECT FIRST 1 1 FROM CREDITOS"));
        } catch (const std::exception &) {
            aviso(QStringLiteral(
                "Atenção você marcou a opção de usar Credito para Clientes,\rmas será necessário "
                "criação a tabela de Crédito ,\rEntre em contato com o suporte da KVZ Informática "
                "para maiores informações."));
        }
    });
    connect(BtnConfiguraBalanca, &QPushButton::clicked, this, [this] { PConfiguraFilizola(this, m_sessao); });
    connect(BtFilizola, &QPushButton::clicked, this,
            [this] { PExportaFilizola(this, m_conexao, m_sessao, Barra); });
    connect(BtToledo, &QPushButton::clicked, this,
            [this] { PExportaToledo(this, m_conexao, m_sessao, Barra); });
    connect(Paginas, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == Senhas)
            SenhaParaTroca->setFocus();
        else if (i == Balanca)
            PaginasBalanca->setCurrentIndex(0);
        else if (i == Etiquetas)
            ListaGruposProd->setFocus();
        else if (i == Preco && !marca(QStringLiteral("InfTVenda"))->isChecked())
            desmarcaDesabilita(marca(QStringLiteral("chkTpVendaNoPrcTabela")), false);
    });

    // The rave file.
    auto *caminho = edicao(QStringLiteral("CaminhoCarneRave"));
    auto *busca = new QPushButton(QStringLiteral("..."), caminho->parentWidget());
    busca->setObjectName(QStringLiteral("btCaminhoCarneRave"));
    connect(marca(QStringLiteral("ImpCarneRave")), &QCheckBox::toggled, busca, &QWidget::setEnabled);
    busca->setEnabled(false);
    busca->setMaximumWidth(30);
    juntaAoLado(caminho, busca);
    connect(busca, &QPushButton::clicked, this, [this, caminho] {
        const QString f = QFileDialog::getOpenFileName(this, QStringLiteral("Arquivos rave "), QString(),
                                                       QStringLiteral("Arquivos rave  (*.rav)"));
        if (!f.isEmpty())
            caminho->setText(f);
    });

    // Typing rules.
    for (const char *n : {"Comissao1", "Comissao2", "Comissao3", "ValorMinimoParcela"}) {
        QLineEdit *e = edicao(QLatin1String(n));
        connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
            const QString limpo = shell::FSomenteNumerosVirgula(t);
            if (limpo != t)
                e->setText(limpo);
        });
    }
    for (const char *n : {"MascQuant", "MascPreco"})
        edicao(QLatin1String(n))
            ->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[#.09]*")), this));
    connect(edicao(QStringLiteral("VlrBonus")), &QLineEdit::editingFinished, this, [this] {
        QLineEdit *e = edicao(QStringLiteral("VlrBonus"));
        if (!e->text().trimmed().isEmpty() && shell::FValorDigitado(e->text(), 2) <= Decimal()) {
            aviso(QStringLiteral("Valor da pontuação deve ser maior que zero."));
            e->clear();
            e->setFocus();
        }
    });

    // A code typed selects its look-up; a pick puts its code in the edit and moves on.
    for (const Busca &b : kBuscas) {
        QComboBox *c = escolha(QLatin1String(b.lista));
        shell::PLigaListaAoCodigo(
            edicao(QLatin1String(b.campo)), c,
            [this, c] {
                if (focusWidget() == c)
                    focusNextChild();
            },
            b.desce);
    }
    // Opening a list with its code blank puts in its first code.
    for (const Busca &b : kBuscas) {
        const QString campo = QLatin1String(b.campo);
        const bool operacao = campo == QLatin1String("TpOpPad");
        if (!operacao && campo != QLatin1String("TpLanDep") && campo != QLatin1String("TpOpTroca"))
            continue;
        QLineEdit *e = edicao(campo);
        auto *c = static_cast<ListaBusca *>(escolha(QLatin1String(b.lista)));
        const auto linhas = [this](bool soVendas) {
            shell::LinhasLista l;
            for (const auto &[cod, texto, tipo] : m_operacoes)
                if (!soVendas || tipo == QLatin1String("2") || tipo == QLatin1String("3") ||
                    tipo == QLatin1String("4"))
                    l.emplace_back(cod, texto);
            return l;
        };
        c->aoAbrir = [e, c, operacao, linhas] {
            if (operacao) // only the sale types while it is open
                shell::PPreencheListaCodigos(c, linhas(true), e->text());
            if (e->text().trimmed().isEmpty() && c->count() > 1)
                e->setText(c->itemData(1).toString());
        };
        if (operacao)
            c->aoFechar = [e, c, linhas] { shell::PPreencheListaCodigos(c, linhas(false), e->text()); };
    }

    // Users of the F11/F12 keys are written at once.
    // Exempt groups.
    connect(marca(QStringLiteral("CbValidaEstGrupo")), &QCheckBox::toggled, this, [this](bool m) {
        if (!m) {
            m_trabalho.gruposIsentos.limpa();
            const QSignalBlocker b(ClbGrupo);
            ClbGrupo->clear();
            ClbSubGrupo->clear();
            return;
        }
        const QSignalBlocker b(ClbGrupo);
        preencheLista(ClbGrupo, FGruposProduto(m_conexao, false));
        for (int i = 0; i < ClbGrupo->count(); ++i)
            if (m_trabalho.gruposIsentos.grupoMarcado(codigoItem(ClbGrupo->item(i))))
                ClbGrupo->item(i)->setCheckState(Qt::Checked);
        ClbSubGrupo->clear();
    });
    connect(ClbGrupo, &QListWidget::itemChanged, this, [this](QListWidgetItem *i) {
        m_trabalho.gruposIsentos.marcaGrupo(codigoItem(i), i->checkState() == Qt::Checked);
        ClbGrupo->setCurrentItem(i);
        preencheSubgrupos();
    });
    connect(ClbGrupo, &QListWidget::currentItemChanged, this, [this] { preencheSubgrupos(); });
    connect(ClbSubGrupo, &QListWidget::itemChanged, this, [this](QListWidgetItem *i) {
        QListWidgetItem *g = ClbGrupo->currentItem();
        if (!g || ClbSubGrupo->signalsBlocked())
            return;
        const bool m = i->checkState() == Qt::Checked;
        m_trabalho.gruposIsentos.marcaSubgrupo(codigoItem(g), codigoItem(i), m);
        if (m) {
            const QSignalBlocker b(ClbGrupo);
            g->setCheckState(Qt::Checked);
        }
    });
    for (QListWidget *l : {ClbGrupo, ClbSubGrupo})
        connect(l, &QListWidget::itemEntered, l, [l](QListWidgetItem *i) { l->setToolTip(i->text()); });

    // Profit coding.
    connect(btCodificar, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < 12; ++i)
            CL[i]->setText(m_trabalho.codificacao[std::size_t(i)]);
        BoxCodificacao->show();
        CL[0]->setFocus();
    });
    connect(btCodificarOk, &QPushButton::clicked, this, [this] { codificacaoOk(); });
    connect(btCodificarLimpar, &QPushButton::clicked, this, [this] {
        m_trabalho.codificacao = {};
        for (QLineEdit *e : CL)
            e->clear();
    });
    connect(btCodificarCancel, &QPushButton::clicked, this, [this] {
        BoxCodificacao->hide();
        btCodificar->setFocus();
    });
}

void TFCoPDVNF::preencheSubgrupos()
{
    const QSignalBlocker b(ClbSubGrupo);
    QListWidgetItem *g = ClbGrupo->currentItem();
    ClbSubGrupo->clear();
    if (!g)
        return;
    const QString grupo = codigoItem(g);
    preencheLista(ClbSubGrupo, FSubgruposProduto(m_conexao, grupo));
    for (int i = 0; i < ClbSubGrupo->count(); ++i)
        if (m_trabalho.gruposIsentos.subgrupoMarcado(grupo, codigoItem(ClbSubGrupo->item(i))))
            ClbSubGrupo->item(i)->setCheckState(Qt::Checked);
}

bool TFCoPDVNF::codificacaoOk()
{
    CodificacaoLucro letras;
    for (int i = 0; i < 12; ++i)
        letras[std::size_t(i)] = CL[i]->text().trimmed();
    const shell::Recusa r = FConfereCodificacaoLucro(letras);
    if (r.recusada())
        return shell::mostraRecusa(this, r);
    m_trabalho.codificacao = letras;
    BoxCodificacao->hide();
    return true;
}

bool TFCoPDVNF::confereSaida(const QString &nome)
{
    QLineEdit *e = edicao(nome);
    if (!e || !e->isEnabled())
        return true;
    const QString t = e->text();
    shell::Recusa r;
    if (nome == QLatin1String("TpOpPad"))
        r = FConfereOperacaoPadrao(m_conexao, t);
    else if (nome == QLatin1String("TpLanDep"))
        r = FConfereTipoLancamento(m_conexao, t, true);
    else if (nome == QLatin1String("CtaCxaVdVista") || nome == QLatin1String("CtaCxaVdPre"))
        r = FConfereContaCaixa(m_conexao, t, nome);
    else if (nome == QLatin1String("CartCartao"))
        r = FConfereCarteira(m_conexao, t);
    else if (nome == QLatin1String("TpDocPDVN") || nome == QLatin1String("TpDocPdvCart"))
        r = FConfereTipoDocumento(m_conexao, t, nome);
    else if (nome == QLatin1String("TpOpTroca"))
        r = FConfereOperacaoTroca(m_conexao, t);
    else if (nome == QLatin1String("meContaCxaDev"))
        r = FConfereContaTroco(m_conexao, t);
    else if (nome.startsWith(QLatin1String("Comissao"))) {
        const ConfiguracaoPdv s = ajustesDaTela();
        r = FValidaComissao(s, nome.right(1).toInt());
    } else {
        static const std::map<QString, QString> percentuais = {
            {QStringLiteral("DescVendaVista"), QStringLiteral("Abatimento padrão para venda a vista")},
            {QStringLiteral("DescVendaPrazo"), QStringLiteral("Abatimento padrão para venda a prazo")},
            {QStringLiteral("PercMaxDesc"), QStringLiteral("Percentual máximo de desconto")},
            {QStringLiteral("LucroMinProp"), QStringLiteral("Lucro mínimo na proposta")}};
        const auto p = percentuais.find(nome);
        if (p != percentuais.end())
            r = FValidaPercentual(shell::FValorDigitado(t, 2), p->second, nome);
    }
    if (r.recusada())
        return shell::mostraRecusa(this, r);
    if (!t.trimmed().isEmpty() && (nome == QLatin1String("TpOpPad") || nome == QLatin1String("TpOpTroca") ||
                                   nome == QLatin1String("TpLanDep") || nome == QLatin1String("CartCartao")))
        e->setText(shell::FZeroEsquerda(t, 3));
    return true;
}

ConfiguracaoPdv TFCoPDVNF::ajustesDaTela() const
{
    ConfiguracaoPdv s = m_trabalho;
    for (const AjustePdv &a : ajustesPdv()) {
        QWidget *w = controle(a.nome);
        if (auto *c = qobject_cast<QCheckBox *>(w)) {
            s.marcas[a.nome] = c->isChecked();
        } else if (auto *c = qobject_cast<QComboBox *>(w)) {
            s.indices[a.nome] = c->currentIndex();
        } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
            const QString t = e->text();
            switch (a.tipo) {
            case TipoAjuste::Inteiro:
                s.inteiros[a.nome] = t.trimmed().toLongLong();
                break;
            case TipoAjuste::Valor:
                s.valores[a.nome] = shell::FValorDigitado(t, 2);
                s.vazios[a.nome] = t.trimmed().isEmpty();
                break;
            case TipoAjuste::Fracao:
                s.valores[a.nome] = FTaxaDaTela(t);
                break;
            case TipoAjuste::Conta:
                s.textos[a.nome] = FContaDaTela(t);
                break;
            default:
                s.textos[a.nome] = t.trimmed();
            }
        }
    }
    // A stored fraction shown rounded stays as it was unless the text changed.
    if (FTaxaParaTela(m_carregado.valor(QStringLiteral("TxJurosCh"))) ==
        edicao(QStringLiteral("TxJurosCh"))->text())
        s.valores[QStringLiteral("TxJurosCh")] = m_carregado.valor(QStringLiteral("TxJurosCh"));
    s.geraArqEcf = GeraArqECF->isChecked();
    s.caminhoTxtEcf = GeraArqECF->isChecked() ? CaminhoTXTECF->text().left(100) : QString();
    s.permiteOrcNfPdv = PermiteOrcNfPDV->isChecked();
    s.novaSenhaTroca =
        SenhaParaTroca->text().isEmpty() ? std::nullopt : std::optional<QString>(SenhaParaTroca->text());
    s.novaSenhaProposta =
        SenhaProposta->text().isEmpty() ? std::nullopt : std::optional<QString>(SenhaProposta->text());
    s.usuariosAlteraPreco.clear();
    for (int i = 0; i < ListaUsuarios->count(); ++i)
        if (ListaUsuarios->item(i)->checkState() == Qt::Checked)
            s.usuariosAlteraPreco << ListaUsuarios->item(i)->text();
    s.somatoria.clear();
    for (int i = 0; i < CheckUsuarioSomatoria->count(); ++i)
        s.somatoria.push_back({CheckUsuarioSomatoria->item(i)->text(),
                               CheckUsuarioSomatoria->item(i)->checkState() == Qt::Checked});
    s.gruposEtiqueta.clear();
    for (int i = 0; i < ListaGruposProd->count(); ++i)
        if (ListaGruposProd->item(i)->checkState() == Qt::Checked)
            s.gruposEtiqueta << codigoItem(ListaGruposProd->item(i));
    if (BoxCodificacao->isVisible() || !BoxCodificacao->isHidden())
        for (int i = 0; i < 12; ++i)
            s.codificacao[std::size_t(i)] = CL[i]->text().trimmed();
    return s;
}

bool TFCoPDVNF::BtOkClick()
{
    const ConfiguracaoPdv s = ajustesDaTela();
    EstadoGravacaoPdv e;
    e.confirmaSenhaProposta = ConfirmaSenhaProposta->text();
    e.codificacaoAberta = !BoxCodificacao->isHidden();
    e.comissoesEditaveis = m_carregado.precoEspecialComGrade;
    e.arquivoRaveExiste = QFileInfo::exists(s.texto(QStringLiteral("CaminhoCarneRave")));

    if (const shell::Recusa r = FConfereAntesDaLiberacao(s, e); r.recusada())
        return shell::mostraRecusa(this, r);
    m_reiniciar = false;
    if (!seguranca::FLiberaParametro(objectName(), true))
        return false;
    const shell::Recusa r = FConfereDepoisDaLiberacao(m_conexao, s, e);
    if (r.recusada()) {
        if (r.campo == QLatin1String("SenhaProposta"))
            ConfirmaSenhaProposta->clear();
        return shell::mostraRecusa(this, r);
    }
    shell::mostraAvisos(r.avisos);
    if (e.codificacaoAberta)
        BoxCodificacao->hide();
    try {
        PGravaPdvSettings(m_conexao, m_sessao.CodEmpresaAtual, s);
    } catch (const std::exception &erro) {
        shell::mostraMensagem(shell::TipoMensagem::Erro, QString(),
                              kMsgErroGravacao + QString::fromUtf8(erro.what()));
        return false;
    }
    m_reiniciar = s.indice(QStringLiteral("FocoPDV")) != m_carregado.indice(QStringLiteral("FocoPDV"));
    if (m_reiniciar)
        info(kMsgReiniciarPdv);
    accept();
    return true;
}

void TFCoPDVNF::permissoesTecla(bool f12)
{
    const QStringList atual = f12 ? m_trabalho.usuariosF12 : m_trabalho.usuariosF11;
    QString lista;
    seguranca::TFDlgSelUsu::PSelecionaUsuarios(
        m_conexao, f12 ? QStringLiteral("Permissões F12") : QStringLiteral("Permissões F11"), lista,
        FListaUsuariosTecla(atual));
    const QStringList nova = FLeUsuariosTecla(lista);
    if (nova == atual)
        return;
    PGravaUsuariosTecla(m_conexao, f12, nova);
    (f12 ? m_trabalho.usuariosF12 : m_trabalho.usuariosF11) = nova;
}

} // namespace pdv
