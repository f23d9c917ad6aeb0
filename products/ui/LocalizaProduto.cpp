#include "products/ui/LocalizaProduto.h"

#include "products/PesquisaProduto.h"
#include "products/ui/PesqProduto.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MenuPrin.h"
#include "shell/ui/MostraRecusa.h"
#include "shell/ui/RespostaModal.h"
#include "shell/ui/TecladoDialogo.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace produtos {

namespace {

db::Conexao *conexaoPrincipal()
{
    if (shell::TMenuPrin *m = shell::TMenuPrin::MenuPrin())
        return &m->dados().CnCorvane();
    return nullptr;
}

QTableWidget *gradeSomenteLeitura(QWidget *pai, const char *nome)
{
    auto *g = new QTableWidget(pai);
    g->setObjectName(QLatin1String(nome));
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

// Every column of the rows, with their own names.
void preencheGrade(QTableWidget *g, const db::Resultado &r, QStringList colunas = {})
{
    if (colunas.isEmpty() && r.colunas())
        colunas = r.colunas()->nomes();
    g->clear();
    g->setColumnCount(int(colunas.size()));
    g->setHorizontalHeaderLabels(colunas);
    g->setRowCount(r.quantidade());
    for (int i = 0; i < r.quantidade(); ++i)
        for (int c = 0; c < colunas.size(); ++c)
            g->setItem(i, c,
                       new QTableWidgetItem(r[i].temColuna(colunas[c]) ? r[i].texto(colunas[c]).trimmed()
                                                                       : QString()));
    if (r.quantidade() > 0)
        g->selectRow(0);
}

QString celula(const QTableWidget *g, const QString &coluna)
{
    const int linha = g->currentRow();
    for (int c = 0; c < g->columnCount(); ++c)
        if (g->horizontalHeaderItem(c) &&
            g->horizontalHeaderItem(c)->text().compare(coluna, Qt::CaseInsensitive) == 0)
            return linha >= 0 && g->item(linha, c) ? g->item(linha, c)->text() : QString();
    return {};
}

} // namespace

// ---------------------------------------------------------------- group and manufacturer

TFFiltroBase::TFFiltroBase(bool grupo, QWidget *parent, db::Conexao *conexao)
    : QDialog(parent), m_grupo(grupo), m_conexao(conexao ? conexao : conexaoPrincipal())
{
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setWindowTitle(grupo ? QStringLiteral("Localiza Grupo") : QStringLiteral("Localiza Fabricante"));
    auto *rotulo = new QLabel(grupo ? QStringLiteral("Digite  Parte do Grupo a Ser Pesquisado")
                                    : QStringLiteral("Digite parte do fabricante a ser pesquisado"),
                              this);
    edtNomeParcial = new QLineEdit(this);
    edtNomeParcial->setObjectName(QStringLiteral("edtNomeParcial"));
    edtNomeParcial->setMaxLength(30);
    connect(edtNomeParcial, &QLineEdit::textEdited, this, [this](const QString &t) {
        const int p = edtNomeParcial->cursorPosition();
        edtNomeParcial->setText(t.toUpper());
        edtNomeParcial->setCursorPosition(p);
    });
    dbgrdPesquisa = gradeSomenteLeitura(this, "dbgrdPesquisa");
    btnOk = new QPushButton(grupo ? QStringLiteral("&Consulta") : QStringLiteral("&Pesquisar"), this);
    btnLimpar = new QPushButton(grupo ? QStringLiteral("&Nova Consulta") : QStringLiteral("&Limpar"), this);
    BtSair = new QPushButton(QStringLiteral("&Sair"), this);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnOk);
    botoes->addWidget(btnLimpar);
    botoes->addWidget(BtSair);
    auto *raiz = new QVBoxLayout(this);
    raiz->addWidget(rotulo);
    raiz->addWidget(edtNomeParcial);
    raiz->addWidget(dbgrdPesquisa, 1);
    raiz->addLayout(botoes);
    resize(grupo ? 478 : 469, grupo ? 290 : 256);

    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
    connect(btnLimpar, &QPushButton::clicked, this, [this] { btnLimparClick(); });
    connect(BtSair, &QPushButton::clicked, this, [this] { close(); });
    connect(dbgrdPesquisa, &QTableWidget::cellDoubleClicked, this, [this] { escolhe(); });
    m_teclado = new shell::TecladoDialogo(this);
    m_teclado->antesDosControles();
    // Enter in the text searches; in the grid it takes the row.
    m_teclado->executa(edtNomeParcial, Qt::Key_Return, [this] { btnOkClick(); });
    m_teclado->executa(dbgrdPesquisa, Qt::Key_Return, [this] { escolhe(); });
    m_teclado->esc([this] { close(); });
}

void TFFiltroBase::btnOkClick()
{
    const db::Resultado r = m_grupo ? FLocalizaGrupos(*m_conexao, edtNomeParcial->text())
                                    : FLocalizaFabricantes(*m_conexao, edtNomeParcial->text());
    if (m_grupo)
        preencheGrade(dbgrdPesquisa, r);
    else
        preencheGrade(dbgrdPesquisa, r, {QStringLiteral("CODFABRIC"), QStringLiteral("DESCRICAO")});
    if (!m_grupo) {
        dbgrdPesquisa->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descrição")});
        dbgrdPesquisa->setColumnWidth(0, 66);
    }
    m_aberta = true;
    if (r.vazio()) {
        if (m_grupo) {
            shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
                                  QStringLiteral("Não existem Grupos cadastrados com essas iniciais"));
        } else {
            shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"),
                                  QStringLiteral("Não existem fabricantes cadastrados com essas iniciais!"));
            btnLimparClick();
            return;
        }
    }
    dbgrdPesquisa->setFocus();
}

void TFFiltroBase::btnLimparClick()
{
    dbgrdPesquisa->setRowCount(0);
    m_aberta = false;
    if (!m_grupo)
        edtNomeParcial->clear();
    edtNomeParcial->setFocus();
}

void TFFiltroBase::guarda()
{
    if (m_guardado || !m_aberta)
        return;
    m_guardado = true;
    const bool grupo = m_grupo;
    const QString cod = celula(dbgrdPesquisa, grupo ? QStringLiteral("CODGRUPO") : QStringLiteral("Código"));
    const QString desc =
        celula(dbgrdPesquisa, grupo ? QStringLiteral("DESCRICAO") : QStringLiteral("Descrição"));
    if (!cod.isEmpty())
        m_escolhido = ItemLocalizado{cod, desc};
}

void TFFiltroBase::escolhe()
{
    guarda();
    accept();
}

void TFFiltroBase::closeEvent(QCloseEvent *evento)
{
    guarda();
    QDialog::closeEvent(evento);
}

TFFiltroGr::TFFiltroGr(QWidget *parent, db::Conexao *conexao) : TFFiltroBase(true, parent, conexao)
{
    setObjectName(QStringLiteral("FFiltroGr"));
}

TFFiltroFabr::TFFiltroFabr(QWidget *parent, db::Conexao *conexao) : TFFiltroBase(false, parent, conexao)
{
    setObjectName(QStringLiteral("FFiltroFabr"));
}

std::optional<ItemLocalizado> TFFiltroGr::FEscolhe(QWidget *parent, db::Conexao *conexao)
{
    return shell::respostaModal(new TFFiltroGr(parent, conexao),
                                [](const TFFiltroGr &d) { return d.escolhido(); });
}

std::optional<ItemLocalizado> TFFiltroFabr::FEscolhe(QWidget *parent, db::Conexao *conexao)
{
    return shell::respostaModal(new TFFiltroFabr(parent, conexao),
                                [](const TFFiltroFabr &d) { return d.escolhido(); });
}

// ---------------------------------------------------------------- product frame

TFreProduto::TFreProduto(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FreProduto"));
    auto *lb = new QLabel(QStringLiteral("Produto:"), this);
    edCodProd = new QLineEdit(this);
    edCodProd->setObjectName(QStringLiteral("edCodProd"));
    edCodProd->setMaxLength(20);
    edCodProd->setMaximumWidth(150);
    edMostraProd = new QLineEdit(this);
    edMostraProd->setObjectName(QStringLiteral("edMostraProd"));
    edMostraProd->setEnabled(false);
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(lb);
    l->addWidget(edCodProd);
    l->addWidget(edMostraProd, 1);
    connect(edCodProd, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (t.trimmed().isEmpty())
            edMostraProd->clear();
    });
    edCodProd->installEventFilter(this);
    m_ultimaTecla = &m_teclaPropria;
}

void TFreProduto::PConfigura(db::Conexao *conexao, QPushButton *botaoEscape, int *ultimaTecla, bool criticar)
{
    m_conexao = conexao ? conexao : conexaoPrincipal();
    m_botao = botaoEscape;
    if (!m_botao) {
        m_botao = new QPushButton(this);
        m_botao->hide();
    }
    m_ultimaTecla = ultimaTecla ? ultimaTecla : &m_teclaPropria;
    m_criticar = criticar;
}

bool TFreProduto::FValidaProduto()
{
    if (!edCodProd->isEnabled())
        return true;
    const bool botaoComFoco = m_botao && m_botao->hasFocus();
    if (edCodProd->text().trimmed().isEmpty() && !botaoComFoco) {
        if (const std::optional<ProdutoPesquisado> escolhido = FPesquisaProduto(window(), m_conexao)) {
            edCodProd->setText(escolhido->codProd);
            edMostraProd->setText(escolhido->descricao);
            return false;
        }
    }
    if (m_criticar && edCodProd->text().trimmed().isEmpty() && botaoComFoco) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"),
                              QStringLiteral("O produto não pode ficar em branco!"));
        edCodProd->setFocus();
        return false;
    }
    if (edCodProd->text().trimmed().isEmpty())
        return true;
    const ProdutoValidado v = FValidaProdutoFrame(*m_conexao, edCodProd->text(), m_criticar);
    shell::mostraAvisos(v.avisos);
    if (!v.valido) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Aviso"), v.mensagem);
        edCodProd->clear();
        edCodProd->setFocus();
        return false;
    }
    edCodProd->setText(v.codProd);
    edMostraProd->setText(v.descricao);
    return true;
}

bool TFreProduto::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == edCodProd && evento->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(evento)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            // Only Enter validates; a valid code moves on.
            *m_ultimaTecla = 13;
            if (FValidaProduto())
                focusNextChild();
            *m_ultimaTecla = 0;
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

TFBuscaProduto::TFBuscaProduto(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FBuscaProduto"));
    setWindowTitle(QStringLiteral("Buscar Dados do Produto Indicado"));
    FrameProduto = new TFreProduto(this);
    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtOk->setToolTip(QStringLiteral("Ok"));
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtCancelar->setToolTip(QStringLiteral("Cancelar"));
    for (QPushButton *b : {BtOk, BtCancelar})
        b->setAutoDefault(false);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtOk);
    botoes->addWidget(BtCancelar);
    auto *raiz = new QVBoxLayout(this);
    raiz->addWidget(FrameProduto);
    raiz->addLayout(botoes);
    resize(540, 62);
    connect(BtOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto *teclado = new shell::TecladoDialogo(this);
    teclado->esc([this] { reject(); });
}

bool TFBuscaProduto::PBuscaProduto(db::Conexao *conexao, QString &codProd)
{
    codProd.clear();
    FrameProduto->PConfigura(conexao, BtCancelar, &m_ultimaTecla, false);
    FrameProduto->edCodProd->setFocus();
    const bool ok = exec() == QDialog::Accepted;
    if (ok)
        codProd = FrameProduto->edCodProd->text();
    return ok;
}

// ---------------------------------------------------------------- generic search

TFDlgPesq::TFDlgPesq(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FDlgPesq"));
    setWindowTitle(QStringLiteral("Pesquisa"));
    setAttribute(Qt::WA_DeleteOnClose);
    GridPesquisa = gradeSomenteLeitura(this, "GridPesquisa");
    btOk = new QPushButton(QStringLiteral("&Ok"), this);
    btCancela = new QPushButton(QStringLiteral("&Cancelar"), this);
    for (QPushButton *b : {btOk, btCancela})
        b->setAutoDefault(false);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btOk);
    botoes->addWidget(btCancela);
    auto *raiz = new QVBoxLayout(this);
    raiz->addWidget(GridPesquisa, 1);
    raiz->addLayout(botoes);
    resize(560, 340);
    connect(btOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancela, &QPushButton::clicked, this, &QDialog::reject);
    connect(GridPesquisa, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);
    auto *teclado = new shell::TecladoDialogo(this);
    teclado->antesDosControles();
    teclado->executa(GridPesquisa, Qt::Key_Return, [this] { accept(); });
    teclado->esc([this] { reject(); });
}

void TFDlgPesq::prepara(db::Conexao &conexao, const QString &titulo, const QString &codComp,
                        const QString &valorInicial, const QString &campoChave, const QString &sql)
{
    setWindowTitle(titulo);
    m_campoChave = campoChave;
    auto cmd = conexao.preparar(sql);
    if (!codComp.isEmpty())
        cmd.bind(u"PCodComp", codComp);
    const db::Resultado r = cmd.executar();
    m_colunas = cmd.colunas();
    preencheGrade(GridPesquisa, r, m_colunas);
    if (!valorInicial.isEmpty())
        for (int i = 0; i < r.quantidade(); ++i)
            if (r[i].temColuna(campoChave) && r[i].texto(campoChave) == valorInicial) {
                GridPesquisa->selectRow(i);
                break;
            }
    GridPesquisa->setFocus();
}

QString TFDlgPesq::valorEscolhido() const
{
    if (GridPesquisa->rowCount() == 0)
        return {};
    return celula(GridPesquisa, m_campoChave).trimmed();
}

void TFDlgPesq::PPesquisa(db::Conexao &conexao, const QString &titulo, QString &resultado,
                          const QString &codComp, const QString &valorInicial, const QString &campoChave,
                          const QString &sql)
{
    resultado.clear();
    prepara(conexao, titulo, codComp, valorInicial, campoChave, sql);
    // exec() frees the dialog before returning: the value is taken as it is accepted.
    QString escolhido;
    connect(this, &QDialog::accepted, this, [this, &escolhido] { escolhido = valorEscolhido(); });
    if (exec() == QDialog::Accepted)
        resultado = escolhido;
}

} // namespace produtos
