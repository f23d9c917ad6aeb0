#include "fiscal/utilitarios/ui/ArqIncisoXII.h"

#include "fiscal/utilitarios/IncisoXII.h"
#include "shell/cadastro/NomePorCodigo.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/ListaAoLado.h"
#include "shell/ui/MostraRecusa.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace fiscal {

namespace {

void maiusculas(QLineEdit *e)
{
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
        const int pos = e->cursorPosition();
        e->setText(t.toUpper());
        e->setCursorPosition(pos);
    });
}

} // namespace

TFArqIncisoXII::TFArqIncisoXII(QWidget *parent, db::Conexao *conexao) : shell::TFrmChildBasico(parent)
{
    setObjectName(QStringLiteral("FArqIncisoXII"));
    setWindowTitle(QStringLiteral("Arquivo Inciso XII"));
    defineConexao(conexao);
    auto *raiz = new QVBoxLayout(this);

    auto *grupoPasta = new QGroupBox(QStringLiteral("Pasta do Arquivo"), this);
    auto *lp = new QVBoxLayout(grupoPasta);
    DriveComboBox1 = new QComboBox(grupoPasta);
    DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    for (const QFileInfo &d : QDir::drives())
        DriveComboBox1->addItem(QDir::toNativeSeparators(d.absoluteFilePath()).toUpper(),
                                d.absoluteFilePath());
    DirectoryListBox1 = new QTreeWidget(grupoPasta);
    DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    DirectoryListBox1->setColumnCount(1);
    DirectoryListBox1->header()->hide();
    for (const QFileInfo &d : QDir::drives()) {
        auto *raiz = new QTreeWidgetItem(DirectoryListBox1, {QDir::toNativeSeparators(d.absoluteFilePath())});
        raiz->setData(0, Qt::UserRole, d.absoluteFilePath());
        new QTreeWidgetItem(raiz); // the expander until the folder is read
    }
    DirectoryListBox1->setMinimumSize(420, 220);
    LbDir = new QLabel(grupoPasta);
    LbDir->setObjectName(QStringLiteral("LbDir"));
    LbDir->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lp->addWidget(DriveComboBox1);
    lp->addWidget(DirectoryListBox1, 1);
    lp->addWidget(LbDir);
    raiz->addWidget(grupoPasta, 1);

    GrupoNome = new QGroupBox(QStringLiteral("Nome do Arquivo"), this);
    auto *campos = new QFormLayout(GrupoNome);
    NomeArquivo = new QLineEdit(GrupoNome);
    NomeArquivo->setObjectName(QStringLiteral("NomeArquivo"));
    NomeArquivo->setMaxLength(8);
    NomeArquivo->setFixedWidth(110);
    maiusculas(NomeArquivo);
    InscMunicipal = new QLineEdit(GrupoNome);
    InscMunicipal->setObjectName(QStringLiteral("InscMunicipal"));
    InscMunicipal->setMaxLength(14);
    InscMunicipal->setFixedWidth(170);
    maiusculas(InscMunicipal);
    CodEmpresa1 = new QLineEdit(GrupoNome);
    CodEmpresa1->setObjectName(QStringLiteral("CodEmpresa1"));
    CodEmpresa1->setMaxLength(2);
    CodEmpresa1->setFixedWidth(40);
    maiusculas(CodEmpresa1);
    auto *linhaFilial = new QHBoxLayout;
    linhaFilial->addWidget(CodEmpresa1);
    campos->addRow(QStringLiteral("Nome (até 8):"), NomeArquivo);
    campos->addRow(QStringLiteral("Inscrição Municipal:"), InscMunicipal);
    campos->addRow(QStringLiteral("Filial:"), linhaFilial);
    MostraEmpresa1 = shell::FListaAoLadoDoCodigo(CodEmpresa1, [this] { BtImportar->setFocus(); });
    MostraEmpresa1->setObjectName(QStringLiteral("MostraEmpresa1"));
    MostraEmpresa1->setMinimumWidth(300);
    raiz->addWidget(GrupoNome);

    Barra = new QProgressBar(this);
    Barra->setObjectName(QStringLiteral("Barra"));
    Barra->setValue(0);
    raiz->addWidget(Barra);
    Situacao = new QLabel(this);
    Situacao->setObjectName(QStringLiteral("Situacao"));
    raiz->addWidget(Situacao);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    BtImportar = new QPushButton(QStringLiteral("&Gerar"), this);
    BtImportar->setObjectName(QStringLiteral("BtImportar"));
    BtSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtSair->setObjectName(QStringLiteral("BtSair"));
    botoes->addWidget(BtImportar);
    botoes->addWidget(BtSair);
    raiz->addLayout(botoes);

    connect(BtImportar, &QPushButton::clicked, this, [this] { BtImportarClick(); });
    connect(BtSair, &QPushButton::clicked, this, &TFArqIncisoXII::fecha);
    connect(DriveComboBox1, &QComboBox::activated, this,
            [this](int i) { definePasta(DriveComboBox1->itemData(i).toString()); });
    connect(DirectoryListBox1, &QTreeWidget::itemExpanded, this, &TFArqIncisoXII::carregaSubpastas);
    connect(DirectoryListBox1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *i) {
        if (i && !i->data(0, Qt::UserRole).toString().isEmpty())
            LbDir->setText(QDir::toNativeSeparators(i->data(0, Qt::UserRole).toString()));
    });
    setTabOrder(DriveComboBox1, DirectoryListBox1);
    setTabOrder(DirectoryListBox1, NomeArquivo);
    setTabOrder(NomeArquivo, InscMunicipal);
    setTabOrder(InscMunicipal, CodEmpresa1);
    setTabOrder(CodEmpresa1, MostraEmpresa1);
    setTabOrder(MostraEmpresa1, BtImportar);
    setTabOrder(BtImportar, BtSair);
    definePasta(QDir::homePath());
}

QString TFArqIncisoXII::pasta() const
{
    return QDir::fromNativeSeparators(LbDir->text().trimmed());
}

void TFArqIncisoXII::carregaSubpastas(QTreeWidgetItem *item)
{
    if (item->data(0, Qt::UserRole + 1).toBool())
        return;
    item->setData(0, Qt::UserRole + 1, true);
    qDeleteAll(item->takeChildren());
    const QDir dir(item->data(0, Qt::UserRole).toString());
    for (const QFileInfo &f : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable,
                                                QDir::Name | QDir::IgnoreCase)) {
        auto *filho = new QTreeWidgetItem(item, {f.fileName()});
        filho->setData(0, Qt::UserRole, f.absoluteFilePath());
        new QTreeWidgetItem(filho);
    }
}

void TFArqIncisoXII::definePasta(const QString &caminho)
{
    LbDir->setText(QDir::toNativeSeparators(caminho));
    // Down the tree to the folder, opening each level on the way.
    const QString alvo = QDir::cleanPath(QDir(caminho).absolutePath());
    QTreeWidgetItem *atual = nullptr;
    for (int i = 0; i < DirectoryListBox1->topLevelItemCount() && !atual; ++i) {
        QTreeWidgetItem *r = DirectoryListBox1->topLevelItem(i);
        if (alvo.startsWith(QDir::cleanPath(r->data(0, Qt::UserRole).toString()), Qt::CaseInsensitive))
            atual = r;
    }
    while (atual) {
        const QString aqui = QDir::cleanPath(atual->data(0, Qt::UserRole).toString());
        if (aqui.compare(alvo, Qt::CaseInsensitive) == 0)
            break;
        atual->setExpanded(true);
        carregaSubpastas(atual);
        QTreeWidgetItem *proximo = nullptr;
        for (int i = 0; i < atual->childCount() && !proximo; ++i) {
            const QString filho = QDir::cleanPath(atual->child(i)->data(0, Qt::UserRole).toString());
            if (alvo.compare(filho, Qt::CaseInsensitive) == 0 ||
                alvo.startsWith(filho + QLatin1Char('/'), Qt::CaseInsensitive))
                proximo = atual->child(i);
        }
        if (!proximo)
            break;
        atual = proximo;
    }
    if (atual) {
        const QSignalBlocker b(DirectoryListBox1);
        DirectoryListBox1->setCurrentItem(atual);
        DirectoryListBox1->scrollToItem(atual);
    }
}

void TFArqIncisoXII::carregaFiliais()
{
    shell::PPreencheListaCodigos(
        MostraEmpresa1, shell::linhasDaPesquisa(*CnCorvane(), shell::pesquisaFiliais()), CodEmpresa1->text());
}

void TFArqIncisoXII::showEvent(QShowEvent *evento)
{
    shell::TFrmChildBasico::showEvent(evento);
    GrupoNome->setTitle(QStringLiteral("Nome do Arquivo, Inscrição Municipal e Filial"));
    if (CnCorvane())
        carregaFiliais();
    DriveComboBox1->setFocus();
}

bool TFArqIncisoXII::CodEmpresa1Exit2()
{
    if (!CodEmpresa1->isVisible() || CodEmpresa1->text().trimmed().isEmpty())
        return true;
    const QString codigo = shell::FZeroEsquerda(CodEmpresa1->text(), 2);
    CodEmpresa1->setText(codigo);
    const int i = MostraEmpresa1->findData(codigo);
    if (i < 0 || !FFilialIncisoXII(*CnCorvane(), codigo)) {
        shell::mostraRecusa(
            this, shell::Recusa::de(QStringLiteral("Empresa não Cadastrada !"), QStringLiteral("CodEmpresa1"))
                      .limpando());
        return false;
    }
    MostraEmpresa1->setCurrentIndex(i);
    return true;
}

bool TFArqIncisoXII::FTeclaEnter(int &tecla)
{
    QWidget *foco = QApplication::focusWidget();
    if (foco == NomeArquivo) {
        QString caminho;
        const shell::Recusa r = FCaminhoIncisoXII(pasta(), NomeArquivo->text(), caminho);
        if (r.recusada() && r.campo == NomeArquivo->objectName()) {
            shell::mostraRecusa(this, r);
            return true;
        }
    }
    if (foco == CodEmpresa1) {
        if (CodEmpresa1->text().trimmed().isEmpty())
            return shell::FAbreListaDoCodigoVazio(CodEmpresa1, MostraEmpresa1);
        if (!CodEmpresa1Exit2())
            return true;
    }
    return shell::TFrmChildBasico::FTeclaEnter(tecla);
}

bool TFArqIncisoXII::BtImportarClick()
{
    QString caminho;
    shell::Recusa r = FCaminhoIncisoXII(pasta(), NomeArquivo->text(), caminho);
    if (r.aceita())
        r = FConfereFilialIncisoXII(CodEmpresa1->text());
    if (r.recusada()) {
        shell::mostraRecusa(this, r);
        return false;
    }
    if (!CodEmpresa1Exit2())
        return false;
    BtImportar->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool gravado = false;
    try {
        const std::optional<FilialIncisoXII> filial = FFilialIncisoXII(*CnCorvane(), CodEmpresa1->text());
        if (!filial)
            throw shell::ErroNegocio(QStringLiteral("Empresa não Cadastrada !"));
        const std::vector<ProdutoIncisoXII> produtos = FProdutosIncisoXII(*CnCorvane());
        Barra->setRange(0, std::max<int>(1, int(produtos.size())));
        Barra->setValue(0);
        int n = 0;
        const QByteArray conteudo = FConteudoIncisoXII(*filial, InscMunicipal->text(), produtos, [&] {
            Barra->setValue(++n);
            if (n % 200 == 0)
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
        PGravaArquivoIncisoXII(caminho, conteudo);
        gravado = true;
    } catch (const shell::ErroNegocio &e) {
        QApplication::restoreOverrideCursor();
        shell::mostraMensagem(shell::TipoMensagem::Erro, {}, e.texto());
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    QApplication::restoreOverrideCursor();
    BtImportar->setEnabled(true);
    Barra->setValue(0);
    if (!gravado) {
        Situacao->clear();
        return false;
    }
    Situacao->setText(QStringLiteral("Arquivo gravado em ") + QDir::toNativeSeparators(caminho));
    NomeArquivo->clear();
    InscMunicipal->clear();
    CodEmpresa1->clear();
    MostraEmpresa1->setCurrentIndex(-1);
    DriveComboBox1->setFocus();
    return true;
}

} // namespace fiscal
