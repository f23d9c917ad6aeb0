#include "nfe/transmissao/ui/InutilizacaoNFe.h"

#include "nfe/comum/SenhaCertificado.h"
#include "nfe/servicos/AtualizarNFe.h"
#include "nfe/transmissao/ContextoNFe.h"
#include "nfe/transmissao/TransmissaoNFe.h"
#include "nfe/validacao/ValidadorXml.h"
#include "shell/inicio/Sondas.h"
#include "shell/nucleo/ErroNegocio.h"
#include "shell/nucleo/Mensagens.h"
#include "shell/ui/TecladoDialogo.h"

#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace nfe {

namespace {

const QString kTitulo = QStringLiteral("Inutilização de NF-e");

QLineEdit *campoNumero(QWidget *pai, const char *nome, int digitos, int largura)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMaxLength(digitos);
    e->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,%1}").arg(digitos)), e));
    e->setFixedWidth(largura);
    return e;
}

ContextoNFe contextoDoPrograma(db::Conexao &conexao, const QString &codEmpresa,
                               const QByteArray &senhaCertificado, const QByteArray &senhaProxy)
{
    const PastasNFe pastas = PastasNFe::padrao();
    const QString trabalho = FCriaPastaTrabalhoNFe(QDir(pastas.dados).filePath(QStringLiteral("Temp")));
    return FContextoNFe(conexao, codEmpresa,
                        FConfiguracaoTransporteNFe(
                            conexao, codEmpresa, QDir(pastas.dados).filePath(QStringLiteral("certificados")),
                            senhaCertificado, senhaProxy),
                        trabalho, FPastaEsquemasNFe());
}

} // namespace

TFInutilizacaoNFe::FabricaContexto &TFInutilizacaoNFe::fabricaContexto()
{
    static FabricaContexto f = contextoDoPrograma;
    return f;
}

TFInutilizacaoNFe::TFInutilizacaoNFe(db::Conexao &conexao, QString codEmpresa, QWidget *pai)
    : QDialog(pai), m_conexao(conexao), m_codEmpresa(std::move(codEmpresa))
{
    setObjectName(QStringLiteral("FInutilizacaoNFe"));
    setWindowTitle(kTitulo);
    setModal(true);
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    EdSerie = campoNumero(this, "EdSerie", 3, 60);
    EdNumInicial = campoNumero(this, "EdNumInicial", 9, 120);
    EdNumFinal = campoNumero(this, "EdNumFinal", 9, 120);
    MmJustificativa = new QPlainTextEdit(this);
    MmJustificativa->setObjectName(QStringLiteral("MmJustificativa"));
    MmJustificativa->setTabChangesFocus(true);
    MmJustificativa->setFixedSize(460, 90);
    LbTamanho = new QLabel(this);
    LbTamanho->setObjectName(QStringLiteral("LbTamanho"));
    EdSenhaProxy = new QLineEdit(this);
    EdSenhaProxy->setObjectName(QStringLiteral("EdSenhaProxy"));
    EdSenhaProxy->setEchoMode(QLineEdit::Password);
    EdSenhaProxy->setFixedWidth(200);
    form->addRow(QStringLiteral("&Série:"), EdSerie);
    form->addRow(QStringLiteral("Número &inicial:"), EdNumInicial);
    form->addRow(QStringLiteral("Número &final:"), EdNumFinal);
    form->addRow(QStringLiteral("&Justificativa:"), MmJustificativa);
    form->addRow(QString(), LbTamanho);
    form->addRow(QStringLiteral("Senha do &proxy:"), EdSenhaProxy);
    layout->addLayout(form);
    auto *linha = new QHBoxLayout;
    linha->addStretch();
    BtInutilizar = new QPushButton(QStringLiteral("F10 - &Inutilizar"), this);
    BtInutilizar->setObjectName(QStringLiteral("BtInutilizar"));
    BtFechar = new QPushButton(QStringLiteral("Esc - F&echar"), this);
    BtFechar->setObjectName(QStringLiteral("BtFechar"));
    for (QPushButton *b : {BtInutilizar, BtFechar}) {
        b->setAutoDefault(false);
        linha->addWidget(b);
    }
    layout->addLayout(linha);
    connect(BtInutilizar, &QPushButton::clicked, this, [this] { BtInutilizarClick(); });
    connect(BtFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(MmJustificativa, &QPlainTextEdit::textChanged, this, [this] { mostraTamanho(); });
    auto *teclado = new shell::TecladoDialogo(this);
    teclado->antesDosControles().esc([this] { reject(); }).tecla(Qt::Key_F10, BtInutilizar);
    limpa();
}

void TFInutilizacaoNFe::mostraTamanho()
{
    LbTamanho->setText(
        QStringLiteral("%1 de 15 a 255 caracteres").arg(MmJustificativa->toPlainText().simplified().size()));
}

void TFInutilizacaoNFe::limpa()
{
    for (QLineEdit *e : {EdSerie, EdNumInicial, EdNumFinal, EdSenhaProxy})
        e->clear();
    MmJustificativa->clear();
    // The proxy's password only when the branch's certificate names a proxy user; left empty, the one
    // given in this run is used, or it is asked.
    bool temProxy = false;
    try {
        temProxy = !FProxyNFe(m_conexao, m_codEmpresa).isEmpty() &&
                   !FUsuarioProxyNFe(m_conexao, m_codEmpresa).isEmpty();
    } catch (const std::exception &) {
    }
    EdSenhaProxy->setEnabled(temProxy);
    mostraTamanho();
    EdSerie->setFocus();
}

bool TFInutilizacaoNFe::recusa(QWidget *campo, const QString &texto)
{
    shell::mostraMensagem(shell::TipoMensagem::Aviso, kTitulo, texto);
    campo->setFocus();
    return false;
}

bool TFInutilizacaoNFe::BtInutilizarClick()
{
    if (EdSerie->text().isEmpty())
        return recusa(EdSerie, QStringLiteral("Informe a série."));
    if (EdNumInicial->text().isEmpty())
        return recusa(EdNumInicial, QStringLiteral("Informe o número inicial."));
    if (EdNumFinal->text().isEmpty())
        return recusa(EdNumFinal, QStringLiteral("Informe o número final."));
    const int serie = EdSerie->text().toInt();
    const qint64 inicial = EdNumInicial->text().toLongLong();
    const qint64 final = EdNumFinal->text().toLongLong();
    QString nomeCertificado;
    try {
        shell::FNomeCertificadoNFe(m_conexao, m_codEmpresa, nomeCertificado);
        nomeCertificado = nomeCertificado.trimmed();
        // No name: the context refuses with its own message, nothing asked.
        const QByteArray senha =
            nomeCertificado.isEmpty() ? QByteArray() : FSenhaCertificado(nomeCertificado).toUtf8();
        const QString proxy = FProxyNFe(m_conexao, m_codEmpresa);
        const QString usuarioProxy = proxy.isEmpty() ? QString() : FUsuarioProxyNFe(m_conexao, m_codEmpresa);
        if (!usuarioProxy.isEmpty() && !EdSenhaProxy->text().isEmpty())
            PInformaSenhaProxy(proxy, usuarioProxy, EdSenhaProxy->text());
        EdSenhaProxy->clear();
        const ContextoNFe contexto =
            fabricaContexto()(m_conexao, m_codEmpresa, senha, FSenhaProxy(proxy, usuarioProxy).toUtf8());
        const ResultadoInutilizacao r =
            PInutilizaNFe(m_conexao, contexto, serie, inicial, final, MmJustificativa->toPlainText());
        // A refused proxy password is asked again on the next try.
        FEsqueceSenhaProxyRecusada(r.mensagem);
        if (!r.aceito) {
            shell::mostraMensagem(shell::TipoMensagem::Erro, kTitulo,
                                  QStringLiteral("A inutilização não foi aceita:\r") + r.mensagem);
            return false;
        }
    } catch (const shell::ErroNegocio &e) {
        // A refused password is asked again on the next try.
        if (e.texto().contains(QLatin1String("senha do certificado digital")) &&
            e.texto().contains(QLatin1String("incorreta")))
            PEsqueceSenhaCertificado(nomeCertificado);
        FEsqueceSenhaProxyRecusada(e.texto());
        shell::mostraMensagem(shell::TipoMensagem::Erro, kTitulo, e.texto());
        return false;
    }
    shell::mostraMensagem(shell::TipoMensagem::Informacao, kTitulo,
                          QStringLiteral("Inutilização homologada: números %1 a %2 da série %3.")
                              .arg(inicial)
                              .arg(final)
                              .arg(serie));
    limpa();
    return true;
}

} // namespace nfe
