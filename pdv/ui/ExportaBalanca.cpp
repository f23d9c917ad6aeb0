#include "pdv/ui/ExportaBalanca.h"

#include "pdv/BibliotecasBalanca.h"
#include "pdv/ExportaBalanca.h"
#include "platform/ArquivoIni.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/MenuPrin.h"
#include "shell/ui/MostraRecusa.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QPointer>
#include <QProgressBar>

#include <vector>

namespace pdv {

namespace {

const QString kInformacao = QStringLiteral("Informação");

// Disables the main window and the form for as long as it lives, so that a failure midway, an
// exception included, never leaves them disabled.
class JanelasDesabilitadas
{
public:
    explicit JanelasDesabilitadas(QWidget *pai)
    {
        desabilita(shell::TMenuPrin::MenuPrin());
        if (pai)
            desabilita(pai->window());
    }
    ~JanelasDesabilitadas()
    {
        for (const QPointer<QWidget> &j : m_janelas)
            if (j)
                j->setEnabled(true);
    }
    JanelasDesabilitadas(const JanelasDesabilitadas &) = delete;
    JanelasDesabilitadas &operator=(const JanelasDesabilitadas &) = delete;

private:
    void desabilita(QWidget *janela)
    {
        if (!janela || !janela->isEnabled())
            return;
        for (const QPointer<QWidget> &j : m_janelas)
            if (j == janela)
                return;
        janela->setEnabled(false);
        m_janelas.emplace_back(janela);
    }
    std::vector<QPointer<QWidget>> m_janelas;
};

// The gauge over the products of one file.
class Progresso
{
public:
    Progresso(QProgressBar *barra, int total) : m_barra(barra)
    {
        if (!m_barra)
            return;
        m_barra->setRange(0, qMax(total, 1));
        m_barra->setValue(0);
        m_barra->setVisible(true);
    }
    ~Progresso()
    {
        if (m_barra)
            m_barra->setVisible(false);
    }
    Progresso(const Progresso &) = delete;
    Progresso &operator=(const Progresso &) = delete;

    void zera()
    {
        if (m_barra)
            m_barra->setValue(0);
    }
    std::function<void(int)> passo()
    {
        return [this](int feitos) {
            if (m_barra)
                m_barra->setValue(feitos);
            QCoreApplication::processEvents();
        };
    }

private:
    QPointer<QProgressBar> m_barra;
};

QString pastaConfigurada(const shell::Sessao &sessao, const QString &chave, const QString &padrao)
{
    const platform::ArquivoIni ini(QDir(sessao.DiretorioExecutavel).filePath(QStringLiteral("Corvane.ini")));
    return FPastaExportacao(ini.valor(QStringLiteral("Balanca"), chave), padrao, QDir::homePath());
}

// The branch's settings, refused and shown when the scale has no identifier.
bool balancaConfigurada(QWidget *pai, db::Conexao &conexao, const shell::Sessao &sessao)
{
    return shell::mostraRecusa(pai, FRecusaBalanca(FLeParamBalanca(conexao, sessao.CodEmpresaAtual)));
}

bool grava(const QString &caminho, ArquivoBalanca arquivo, const DadosBalanca &dados, Progresso &progresso)
{
    const QString erro = FGravaArquivoBalanca(caminho, arquivo, dados, progresso.passo());
    if (erro.isEmpty())
        return true;
    shell::mostraMensagem(shell::TipoMensagem::Erro, QStringLiteral("Atenção!"), erro);
    return false;
}

void arquivoGerado()
{
    shell::mostraMensagem(shell::TipoMensagem::Informacao, kInformacao, QStringLiteral("Arquivo gerado!"));
}

} // namespace

QString escolheArquivoBalanca(QWidget *pai, const QString &pasta, const QString &nome)
{
    return QFileDialog::getSaveFileName(pai, QString(), QDir(pasta).filePath(nome));
}

QString FPastaFilizola(const shell::Sessao &sessao)
{
    return pastaConfigurada(sessao, QStringLiteral("PastaFilizola"), QStringLiteral("C:\\Filizola"));
}

QString FPastaToledo(const shell::Sessao &sessao)
{
    return pastaConfigurada(sessao, QStringLiteral("PastaToledo"), QStringLiteral("C:\\"));
}

void PExportaFilizola(QWidget *pai, db::Conexao &conexao, const shell::Sessao &sessao, QProgressBar *barra,
                      const EscolheArquivoBalanca &escolhe)
{
    if (!balancaConfigurada(pai, conexao, sessao))
        return;
    const QString pasta = FPastaFilizola(sessao);
    const QString produtos = escolhe(pai, pasta, FNomePadrao(ArquivoBalanca::CadTxt));
    if (produtos.isEmpty())
        return;
    const JanelasDesabilitadas desabilitadas(pai);
    const DadosBalanca dados = FLeDadosBalanca(conexao, sessao.CodEmpresaAtual);
    Progresso progresso(barra, int(dados.produtos.size()));
    if (!grava(produtos, ArquivoBalanca::CadTxt, dados, progresso))
        return;
    progresso.zera();
    // Cancelled here, the product file stays as written.
    const QString setores = escolhe(pai, pasta, FNomePadrao(ArquivoBalanca::SetorTxt));
    if (setores.isEmpty())
        return;
    if (!grava(setores, ArquivoBalanca::SetorTxt, dados, progresso))
        return;
    if (barra)
        barra->setVisible(false);
    arquivoGerado();
}

void PExportaToledo(QWidget *pai, db::Conexao &conexao, const shell::Sessao &sessao, QProgressBar *barra,
                    const EscolheArquivoBalanca &escolhe)
{
    if (!balancaConfigurada(pai, conexao, sessao))
        return;
    const QString itens = escolhe(pai, FPastaToledo(sessao), FNomePadrao(ArquivoBalanca::TxItens));
    if (itens.isEmpty())
        return;
    const JanelasDesabilitadas desabilitadas(pai);
    const DadosBalanca dados = FLeDadosBalanca(conexao, sessao.CodEmpresaAtual);
    Progresso progresso(barra, int(dados.produtos.size()));
    if (!grava(itens, ArquivoBalanca::TxItens, dados, progresso))
        return;
    if (barra)
        barra->setVisible(false);
    arquivoGerado();
}

QString FCaminhoPcScale(const shell::Sessao &sessao)
{
    const platform::ArquivoIni ini(QDir(sessao.DiretorioExecutavel).filePath(QStringLiteral("Corvane.ini")));
    return FCaminhoBiblioteca(ini.valor(QStringLiteral("Balanca"), QStringLiteral("BibliotecaPcScale")),
                              kBibliotecaPcScalePadrao, sessao.DiretorioExecutavel);
}

QString FCaminhoToledo(const shell::Sessao &sessao)
{
    const platform::ArquivoIni ini(QDir(sessao.DiretorioExecutavel).filePath(QStringLiteral("Corvane.ini")));
    return FCaminhoBiblioteca(ini.valor(QStringLiteral("Balanca"), QStringLiteral("BibliotecaToledo")),
                              kBibliotecaToledoPadrao, sessao.DiretorioExecutavel);
}

std::uintptr_t FJanelaBalanca(QWidget *pai)
{
    QWidget *janela = shell::TMenuPrin::MenuPrin();
    if (!janela && pai)
        janela = pai->window();
    return janela ? std::uintptr_t(janela->winId()) : 0;
}

void PConfiguraFilizola(QWidget *pai, const shell::Sessao &sessao)
{
    LeitorPcScaleBiblioteca leitor(FCaminhoPcScale(sessao), FJanelaBalanca(pai));
    TBalancaPcScale balanca(leitor);
    if (balanca.FConfiguraBalanca())
        return;
    shell::mostraMensagem(
        shell::TipoMensagem::Erro, QStringLiteral("Atenção!"),
        QStringLiteral("Erro ao configurar a balança.\rVerifique se a DLL PCSCALE.DLL está instalada") +
            QStringLiteral("\rArquivo: ") + QDir::toNativeSeparators(leitor.caminho()));
}

} // namespace pdv
