#include "CadClieFoto.h"

#include "shell/nucleo/Mensagens.h"
#include "shell/nucleo/MensagensComuns.h"
#include "shell/ui/Aplicacao.h"
#include "shell/ui/Imagens.h"
#include "shell/ui/TecladoDialogo.h"

#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace clientes {

QImage FCarregaFoto(const QByteArray &bytes)
{
    return shell::FCarregaImagem(bytes);
}

TFCadClieFoto::TFCadClieFoto(QWidget *parent, db::Conexao *conexao) : QDialog(parent), m_conexao(conexao)
{
    setObjectName(QStringLiteral("FCadClieFoto"));
    setWindowTitle(QStringLiteral("Cadastro de Fotos do Cliente"));
    CodCliente = new QLineEdit(this);
    CodCliente->setObjectName(QStringLiteral("CodCliente"));
    CodCliente->setEnabled(false);
    CodCliente->setFixedWidth(90);
    MostraCliente = new QLineEdit(this);
    MostraCliente->setReadOnly(true);
    Imagem = new QLabel(this);
    Imagem->setObjectName(QStringLiteral("Imagem"));
    Imagem->setAlignment(Qt::AlignCenter);
    Imagem->setMinimumSize(420, 320);
    Imagem->setStyleSheet(QStringLiteral("background: black"));
    auto botao = [this](const char *nome, const char *legenda) {
        auto *b = new QPushButton(QString::fromUtf8(legenda), this);
        b->setObjectName(QLatin1String(nome));
        return b;
    };
    BtInc = botao("BtInc", "F2 &Inclusão");
    BtExc = botao("BtExc", "F4 &Exclusão");
    BtCons = botao("BtCons", "F5 &Consulta");
    BtAnterior = botao("BtAnterior", "<");
    BtAnterior->setToolTip(QStringLiteral("Anterior"));
    BtProximo = botao("BtProximo", ">");
    BtProximo->setToolTip(QStringLiteral("Próximo"));
    BtSelecImg = botao("BtSelecImg", "Ca&rregar");
    BtRemover = botao("BtRemover", "&Limpar");
    BtGravar = botao("BtGravar", "&OK");
    BtCancelar = botao("BtCancelar", "C&ancelar");
    BtSair = botao("BtSair", "&Sair");
    auto *topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Cliente")));
    topo->addWidget(CodCliente);
    topo->addWidget(MostraCliente, 1);
    auto *lado = new QVBoxLayout;
    for (QPushButton *b : {BtSelecImg, BtRemover, BtGravar, BtCancelar})
        lado->addWidget(b);
    lado->addStretch();
    auto *meio = new QHBoxLayout;
    meio->addWidget(Imagem, 1);
    meio->addLayout(lado);
    auto *baixo = new QHBoxLayout;
    for (QPushButton *b : {BtInc, BtExc, BtCons, BtAnterior, BtProximo})
        baixo->addWidget(b);
    baixo->addStretch();
    baixo->addWidget(BtSair);
    auto *raiz = new QVBoxLayout(this);
    raiz->addLayout(topo);
    raiz->addLayout(meio, 1);
    raiz->addLayout(baixo);

    connect(BtInc, &QPushButton::clicked, this, [this] { BtIncClick(); });
    connect(BtExc, &QPushButton::clicked, this, [this] { BtExcClick(); });
    connect(BtCons, &QPushButton::clicked, this, [this] { BtConsClick(); });
    connect(BtSelecImg, &QPushButton::clicked, this, [this] { BtSelecImgClick(); });
    connect(BtRemover, &QPushButton::clicked, this, [this] { BtRemoverClick(); });
    connect(BtGravar, &QPushButton::clicked, this, [this] { BtGravarClick(); });
    connect(BtCancelar, &QPushButton::clicked, this, [this] { BtCancelarClick(); });
    connect(BtAnterior, &QPushButton::clicked, this, [this] { navega(-1); });
    connect(BtProximo, &QPushButton::clicked, this, [this] { navega(1); });
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    escolheArquivo = [this] {
        return QFileDialog::getOpenFileName(
            this, QStringLiteral("Escolha a foto"), QString(),
            QStringLiteral("Imagens (*.bmp *.jpg *.ico *.emf *.wmf);;Bitmaps (*.bmp);;Jpeg (*.jpg)"));
    };
    auto *teclado = new shell::TecladoDialogo(this);
    teclado->tecla(Qt::Key_F2, BtInc);
    teclado->tecla(Qt::Key_F4, BtExc);
    teclado->tecla(Qt::Key_F5, BtCons);
    teclado->esc([this] {
        if (BtCancelar->isEnabled())
            BtCancelarClick();
        else
            reject();
    });
}

void TFCadClieFoto::abre(const QString &codigo, const QString &nome, shell::ModoTela modo_,
                         const QString &nivel)
{
    CodCliente->setText(codigo);
    MostraCliente->setText(nome);
    modo = modo_;
    m_nivel = nivel;
    m_fotos.clear();
    m_atual = -1;
    BtCancelarClick();
}

void TFCadClieFoto::HabilitaOpcao()
{
    if (m_nivel == u"3") {
        BtInc->setEnabled(true);
        BtExc->setEnabled(true);
        BtCons->setEnabled(true);
        BtCancelar->setEnabled(false);
    } else if (m_nivel == u"2") {
        BtInc->setEnabled(true);
        BtExc->setEnabled(false);
        BtCons->setEnabled(true);
        BtCancelar->setEnabled(false);
    } else if (m_nivel == u"1") {
        BtInc->setEnabled(false);
        BtExc->setEnabled(false);
        BtCons->setEnabled(true);
        BtCancelar->setEnabled(false);
    }
}

void TFCadClieFoto::BtIncClick()
{
    modo = shell::ModoTela::Inclusao;
    BtInc->setEnabled(false);
    BtCons->setEnabled(false);
    BtSelecImg->setEnabled(true);
    BtCancelar->setEnabled(true);
    BtRemover->setEnabled(false);
    BtSelecImg->setFocus();
}

void TFCadClieFoto::BtSelecImgClick()
{
    const QString arquivo = escolheArquivo ? escolheArquivo() : QString();
    if (arquivo.isEmpty())
        return;
    if (!FExtensaoFotoValida(arquivo)) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção!"),
                              QStringLiteral("Formato de arquivo inválido."));
        return;
    }
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção!"),
                              QStringLiteral("Não foi possível abrir o arquivo."));
        return;
    }
    m_escolhida = f.readAll();
    const QImage imagem = FCarregaFoto(m_escolhida);
    Imagem->setPixmap(
        imagem.isNull() ? QPixmap() : QPixmap::fromImage(imagem).scaled(Imagem->size(), Qt::KeepAspectRatio));
    BtGravar->setEnabled(true);
    BtCancelar->setEnabled(true);
    BtRemover->setEnabled(true);
    BtSelecImg->setEnabled(false);
}

void TFCadClieFoto::BtRemoverClick()
{
    Imagem->clear();
    m_escolhida.clear();
    BtGravar->setEnabled(false);
    BtCancelar->setEnabled(true);
    BtRemover->setEnabled(false);
    BtSelecImg->setEnabled(true);
    BtSelecImg->setFocus();
}

void TFCadClieFoto::BtGravarClick()
{
    if (modo != shell::ModoTela::Inclusao || !m_conexao || m_escolhida.isEmpty())
        return;
    try {
        PIncluiFotoCliente(*m_conexao, CodCliente->text(), m_escolhida);
    } catch (const std::exception &e) {
        // Shown, not dropped: the picture stays chosen so it can be tried again.
        shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"), shell::textoDaExcecao(e));
        return;
    }
    BtRemoverClick(); // ready for the next picture of the same client
}

void TFCadClieFoto::BtConsClick()
{
    const shell::ModoTela anterior = modo;
    modo = shell::ModoTela::Consulta;
    for (QPushButton *b : {BtSelecImg, BtRemover, BtInc, BtCons})
        b->setEnabled(false);
    for (QPushButton *b : {BtExc, BtAnterior, BtProximo, BtCancelar})
        b->setEnabled(true);
    m_fotos = m_conexao ? FFotosCliente(*m_conexao, CodCliente->text()) : std::vector<FotoCliente>();
    m_atual = m_fotos.empty() ? -1 : 0;
    if (m_fotos.empty()) {
        if (anterior != shell::ModoTela::Exclusao)
            shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção!"),
                                  QStringLiteral("Este cliente não tem foto cadastrada."));
        BtCancelarClick();
        return;
    }
    mostra();
}

void TFCadClieFoto::mostra()
{
    Imagem->clear();
    if (m_atual < 0 || m_atual >= int(m_fotos.size()))
        return;
    const QImage imagem = FCarregaFoto(m_fotos[std::size_t(m_atual)].foto);
    if (imagem.isNull())
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"),
                              QStringLiteral("Não foi possível carregar a imagem."));
    else
        Imagem->setPixmap(QPixmap::fromImage(imagem).scaled(Imagem->size(), Qt::KeepAspectRatio));
    const bool consulta = modo == shell::ModoTela::Consulta;
    BtCancelar->setEnabled(!consulta);
    BtExc->setEnabled(!consulta);
    HabilitaOpcao();
    BtCancelar->setEnabled(true);
}

void TFCadClieFoto::navega(int passo)
{
    if (m_fotos.empty())
        return;
    const int n = int(m_fotos.size());
    m_atual = ((m_atual + passo) % n + n) % n;
    mostra();
}

void TFCadClieFoto::BtExcClick()
{
    if (m_atual < 0 || m_atual >= int(m_fotos.size()) || !m_conexao)
        return;
    modo = shell::ModoTela::Exclusao;
    if (!shell::confirma(QStringLiteral("Confirmação"), shell::kMsgConfirmaExclusao))
        return;
    try {
        PExcluiFotoCliente(*m_conexao, CodCliente->text(), m_fotos[std::size_t(m_atual)].sequencia);
    } catch (const std::exception &e) {
        shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Erro"), shell::textoDaExcecao(e));
    }
    Imagem->clear();
    BtConsClick();
}

void TFCadClieFoto::BtCancelarClick()
{
    for (QPushButton *b : {BtSelecImg, BtRemover, BtGravar, BtCancelar, BtExc, BtAnterior, BtProximo})
        b->setEnabled(false);
    Imagem->clear();
    m_escolhida.clear();
    BtCons->setEnabled(true);
    // Opened from a consultation the dialog only shows, unless the level allows more.
    BtInc->setEnabled(modo != shell::ModoTela::Consulta);
    BtExc->setEnabled(modo != shell::ModoTela::Consulta);
    HabilitaOpcao();
}

} // namespace clientes
