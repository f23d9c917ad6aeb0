#include "ProdFot.h"

#include "JanelaCompanhia.h"

#include "products/FotosProduto.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/texto/Funcoes.h"
#include "shell/ui/Imagens.h"
#include "shell/ui/JanelaFilha.h"
#include "shell/ui/MenuPrin.h"
#include "shell/ui/NiveisAcesso.h"

#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace produtos {

namespace {

const QString kNaoCarregou = QStringLiteral("Não foi possível carregar a imagem!");

} // namespace

TFProdFot::TFProdFot(db::Conexao &conexao, QWidget *parent) : TFrmChildBasico(parent), m_conexao(conexao)
{
    defineConexao(&conexao);
    setObjectName(QStringLiteral("FProdFot"));
    setWindowTitle(QStringLiteral("Inclusão de Imagens de Produtos"));

    CodProd = new QLineEdit(this);
    CodProd->setObjectName(QStringLiteral("CodProd"));
    CodProd->setMaxLength(6);
    CodProd->setEnabled(false);
    CodProd->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("ZZZZZZZ")) + 16);
    DescProd = new QLabel(this);
    DescProd->setObjectName(QStringLiteral("DescProd"));
    Imagem = new QLabel(this);
    Imagem->setObjectName(QStringLiteral("Imagem"));
    Imagem->setAlignment(Qt::AlignCenter);
    Imagem->setMinimumSize(300, 300);
    Imagem->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    const auto botao = [this](const char *nome, const QString &texto) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        return b;
    };
    BtSelecImg = botao("BtSelecImg", QStringLiteral("Carregar"));
    BtRemover = botao("BtRemover", QStringLiteral("Remover"));
    BtGravar = botao("BtGravar", QStringLiteral("&Gravar"));
    BtCancelar = botao("BtCancelar", QStringLiteral("C&ancelar"));
    BtSair = botao("BtSair", QStringLiteral("&Sair"));
    BtFigPadrao = botao("BtFigPadrao", QStringLiteral("Selecionar"));
    BtFigPadrao->setToolTip(QStringLiteral("Seleciona uma Imagem padrão para os produtos sem imagens"));

    auto *produto = new QHBoxLayout;
    produto->addWidget(new QLabel(QStringLiteral("Código do Produto:"), this));
    produto->addWidget(CodProd);
    produto->addWidget(DescProd, 1);
    auto *quadro = new QGroupBox(this);
    auto *q = new QVBoxLayout(quadro);
    q->addWidget(Imagem);
    auto *padrao = new QGroupBox(QStringLiteral("Imagem Padrão"), this);
    auto *p = new QHBoxLayout(padrao);
    p->addWidget(BtFigPadrao);
    auto *botoes = new QHBoxLayout;
    for (QPushButton *b : {BtSelecImg, BtRemover, BtGravar, BtCancelar})
        botoes->addWidget(b);
    botoes->addStretch();
    botoes->addWidget(padrao);
    botoes->addWidget(BtSair);
    auto *v = new QVBoxLayout(this);
    v->addLayout(produto);
    v->addWidget(quadro, 1);
    v->addLayout(botoes);
    setMinimumSize(410, 437);

    escolheArquivo = [this] {
        return QFileDialog::getOpenFileName(
            this, QStringLiteral("Abrir imagem"), QString(),
            QStringLiteral("Imagens (*.bmp *.jpg);;Bitmaps (*.bmp);;Jpeg (*.jpg)"));
    };
    connect(BtSelecImg, &QPushButton::clicked, this, &TFProdFot::BtSelecImgClick);
    connect(BtRemover, &QPushButton::clicked, this, &TFProdFot::BtRemoverClick);
    connect(BtGravar, &QPushButton::clicked, this, &TFProdFot::BtGravarClick);
    connect(BtCancelar, &QPushButton::clicked, this, &TFProdFot::BtCancelarClick);
    connect(BtFigPadrao, &QPushButton::clicked, this, &TFProdFot::BtFigPadraoClick);
    connect(BtSair, &QPushButton::clicked, this, &TFProdFot::fecha);

    shell::FNivelAcesso(this, m_nivel);
    habilita();
}

bool TFProdFot::escreve() const
{
    return !m_leitura && (m_nivel == u"2" || m_nivel == u"3");
}

void TFProdFot::habilita()
{
    const bool produto = !CodProd->text().trimmed().isEmpty() && !CodProd->isEnabled();
    BtSelecImg->setEnabled(escreve() && produto);
    BtFigPadrao->setEnabled(escreve());
    BtRemover->setEnabled(escreve() && !m_bytes.isEmpty());
    BtGravar->setEnabled(escreve() && m_pendente);
    BtCancelar->setEnabled(m_pendente);
    BtSair->setEnabled(true);
}

void TFProdFot::mostra(const QByteArray &bytes)
{
    m_bytes = bytes;
    const QImage imagem = shell::FCarregaImagem(bytes);
    if (imagem.isNull()) {
        Imagem->clear();
        return;
    }
    Imagem->setPixmap(
        QPixmap::fromImage(imagem).scaled(Imagem->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TFProdFot::resizeEvent(QResizeEvent *evento)
{
    TFrmChildBasico::resizeEvent(evento);
    if (!m_bytes.isEmpty())
        mostra(m_bytes);
}

void TFProdFot::segueProduto(const ProdutoEmFoco &produto)
{
    const QString codigo = produto.codProd.trimmed();
    if (m_pendente) {
        // Coming back to the same product keeps the picture not yet stored; another product
        // drops it, and the user is told.
        if (codigo == CodProd->text().trimmed() && produto.somenteLeitura() == m_leitura)
            return;
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"),
                              QStringLiteral("A imagem do produto %1 não foi gravada e foi descartada.")
                                  .arg(CodProd->text().trimmed()));
    }
    m_codForm = codigo;
    m_leitura = produto.somenteLeitura();
    CodProd->setText(m_codForm);
    if (m_codForm.isEmpty()) {
        // No product on the form (one being typed): nothing to show or change.
        m_pendente = false;
        mostra({});
        DescProd->clear();
        CodProd->setEnabled(false);
        habilita();
        BtFigPadrao->setEnabled(false);
        return;
    }
    CodProdExit();
}

void TFProdFot::segueForm(QWidget *form, FonteProdutoEmFoco fonte)
{
    ligaAoFormProduto(this, form, std::move(fonte), m_comForm, m_fonte);
}

void TFProdFot::ativado()
{
    if (m_comForm && m_fonte)
        segueProduto(m_fonte());
}

void TFProdFot::CodProdExit()
{
    m_pendente = false;
    mostra({});
    const QString codigo = shell::FZeroEsquerda(CodProd->text(), 6);
    CodProd->setText(codigo);
    const bool padrao = codigo == CodigoImagemPadrao;
    const std::optional<QString> descricao = FDescricaoProdutoFoto(m_conexao, codigo);
    if (!descricao && !padrao) {
        shell::mostraMensagem(shell::TipoMensagem::Informacao, QStringLiteral("Informação"),
                              QStringLiteral("Código não encontrado na tabela de produtos!"));
        // A picture left by a product that is gone.
        if (escreve())
            AtualizaProdImg(m_conexao, codigo);
        DescProd->clear();
        CodProd->setEnabled(true);
        CodProd->setFocus();
        habilita();
        return;
    }
    CodProd->setEnabled(false);
    DescProd->setText(padrao ? QStringLiteral("Imagem Padrão") : *descricao);
    const QByteArray foto = FLeFotoProduto(m_conexao, codigo);
    if (!foto.isEmpty()) {
        mostra(foto);
        if (shell::FCarregaImagem(foto).isNull())
            shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"), kNaoCarregou);
    }
    habilita();
}

void TFProdFot::BtSelecImgClick()
{
    if (!BtSelecImg->isEnabled())
        return;
    const QString arquivo = escolheArquivo ? escolheArquivo() : QString();
    if (arquivo.isEmpty())
        return;
    QFile f(arquivo);
    const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    if (bytes.isEmpty() || shell::FCarregaImagem(bytes).isNull()) {
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"), kNaoCarregou);
        return;
    }
    mostra(bytes);
    m_pendente = true;
    habilita();
}

void TFProdFot::BtRemoverClick()
{
    if (!BtRemover->isEnabled())
        return;
    mostra({});
    m_pendente = true;
    habilita();
}

void TFProdFot::BtGravarClick()
{
    if (!BtGravar->isEnabled())
        return;
    try {
        PGravaFotoProduto(m_conexao, CodProd->text().trimmed(), m_bytes);
    } catch (const shell::ErroNegocio &e) {
        // The stored picture stays; the one on screen waits for another try or Cancelar.
        shell::mostraMensagem(shell::TipoMensagem::Aviso, QStringLiteral("Atenção"), e.texto());
        return;
    }
    m_pendente = false;
    habilita();
}

void TFProdFot::BtCancelarClick()
{
    if (!BtCancelar->isEnabled())
        return;
    CodProdExit();
}

void TFProdFot::BtFigPadraoClick()
{
    if (!BtFigPadrao->isEnabled())
        return;
    CodProd->setText(CodigoImagemPadrao);
    CodProdExit();
}

CompanhiaProduto *abreFotoProduto(QWidget *pai, db::Conexao &conexao, const ProdutoEmFoco &produto,
                                  FonteProdutoEmFoco fonte)
{
    return abreJanelaCompanhia<TFProdFot>(pai, conexao, produto, std::move(fonte));
}

} // namespace produtos
