#include "nfe/validacao/ValidadorXml.h"

#include "nfe/servicos/AtualizarNFe.h"
#include "platform/ArquivoIni.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <libxml/parser.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>

#include <map>
#include <memory>
#include <mutex>

namespace nfe {

namespace {

// What the entity loader lets through on this thread: outside our calls, whatever libxml2's own
// loader does; while a schema set compiles, its folder's files only; while a document validates,
// nothing.
enum class Carga
{
    Livre,
    SoPasta,
    Nenhuma
};

thread_local Carga t_carga = Carga::Livre;
thread_local QString t_pasta;
thread_local QStringList *t_erros = nullptr;

xmlExternalEntityLoader g_carregadorAnterior = nullptr;

QString caminhoLocal(const char *url)
{
    const QString texto = QString::fromUtf8(url);
    if (texto.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return QUrl(texto).toLocalFile();
    if (texto.contains(QLatin1String("://")))
        return {};
    return texto;
}

xmlParserInputPtr carregador(const char *url, const char *id, xmlParserCtxtPtr ctxt)
{
    if (t_carga == Carga::Livre)
        return g_carregadorAnterior(url, id, ctxt);
    if (t_carga == Carga::SoPasta && url) {
        const QString caminho = caminhoLocal(url);
        const QString real = caminho.isEmpty() ? QString() : QFileInfo(caminho).canonicalFilePath();
        if (!real.isEmpty() && real.startsWith(t_pasta + QLatin1Char('/')))
            return g_carregadorAnterior(url, id, ctxt);
    }
    if (t_erros)
        t_erros->append(
            QStringLiteral("recurso externo recusado: %1").arg(QString::fromUtf8(url ? url : id)));
    return nullptr;
}

void preparaLibxml()
{
    static std::once_flag feito;
    std::call_once(feito, [] {
        xmlInitParser();
        g_carregadorAnterior = xmlGetExternalEntityLoader();
        xmlSetExternalEntityLoader(carregador);
    });
}

// The namespace in "{http://...}nome" says nothing to the reader of the message; a pattern's
// "{2,3}" stays.
QString mensagemLegivel(const char *mensagem)
{
    static const QRegularExpression espaco(QStringLiteral("\\{[A-Za-z][A-Za-z0-9+.-]*:[^}]*\\}"));
    return QString::fromUtf8(mensagem ? mensagem : "").remove(espaco).trimmed();
}

QString linhaDoErro(const xmlError *erro)
{
    return QStringLiteral("linha %1, coluna %2: %3")
        .arg(erro->line)
        .arg(erro->int2)
        .arg(mensagemLegivel(erro->message));
}

void coletaErro(void *lista, xmlErrorPtr erro)
{
    if (erro && erro->level != XML_ERR_WARNING)
        static_cast<QStringList *>(lista)->append(linhaDoErro(erro));
}

// Sets this thread's loading rule and error sink for the life of one call, and puts the previous
// ones back.
class Escopo
{
public:
    Escopo(Carga carga, QString pasta, QStringList *erros)
        : m_carga(t_carga), m_pasta(t_pasta), m_erros(t_erros), m_estruturado(xmlStructuredError),
          m_contexto(xmlStructuredErrorContext)
    {
        t_carga = carga;
        t_pasta = std::move(pasta);
        t_erros = erros;
        xmlSetStructuredErrorFunc(erros, coletaErro);
    }
    ~Escopo()
    {
        xmlSetStructuredErrorFunc(m_contexto, m_estruturado);
        t_carga = m_carga;
        t_pasta = m_pasta;
        t_erros = m_erros;
    }
    Escopo(const Escopo &) = delete;
    Escopo &operator=(const Escopo &) = delete;

private:
    Carga m_carga;
    QString m_pasta;
    QStringList *m_erros;
    xmlStructuredErrorFunc m_estruturado;
    void *m_contexto;
};

struct Esquema
{
    xmlSchemaPtr esquema = nullptr;
    QStringList erros; // why it could not be compiled
    ~Esquema()
    {
        if (esquema)
            xmlSchemaFree(esquema);
    }
};

std::shared_ptr<const Esquema> compila(const QString &arquivo)
{
    auto r = std::make_shared<Esquema>();
    const QFileInfo info(arquivo);
    if (!info.isFile()) {
        r->erros << QStringLiteral("linha 0, coluna 0: esquema não encontrado: %1").arg(arquivo);
        return r;
    }
    Escopo escopo(Carga::SoPasta, info.canonicalPath(), &r->erros);
    const QByteArray nome = QFile::encodeName(info.canonicalFilePath());
    xmlSchemaParserCtxtPtr contexto = xmlSchemaNewParserCtxt(nome.constData());
    if (!contexto) {
        r->erros << QStringLiteral("linha 0, coluna 0: esquema ilegível: %1").arg(arquivo);
        return r;
    }
    xmlSchemaSetParserStructuredErrors(contexto, coletaErro, &r->erros);
    r->esquema = xmlSchemaParse(contexto);
    xmlSchemaFreeParserCtxt(contexto);
    if (!r->esquema && r->erros.isEmpty())
        r->erros << QStringLiteral("linha 0, coluna 0: esquema inválido: %1").arg(arquivo);
    return r;
}

std::shared_ptr<const Esquema> esquemaDe(const QString &arquivo)
{
    static std::mutex trava;
    static std::map<QString, std::shared_ptr<const Esquema>> compilados;
    const QString chave = QFileInfo(arquivo).absoluteFilePath();
    std::lock_guard guarda(trava);
    if (const auto achado = compilados.find(chave); achado != compilados.end())
        return achado->second;
    auto compilado = compila(chave);
    // A file not installed yet may be installed later; anything else is kept as compiled.
    if (QFileInfo(chave).isFile())
        compilados[chave] = compilado;
    return compilado;
}

} // namespace

QStringList FErrosEsquema(const QByteArray &documento, const QString &xsdPrincipal)
{
    preparaLibxml();
    const QString arquivo =
        QDir::isAbsolutePath(xsdPrincipal) ? xsdPrincipal : QDir(FPastaEsquemasNFe()).filePath(xsdPrincipal);
    const auto esquema = esquemaDe(arquivo);
    if (!esquema->esquema)
        return esquema->erros;

    QStringList erros;
    Escopo escopo(Carga::Nenhuma, {}, &erros);
    xmlSchemaValidCtxtPtr validacao = xmlSchemaNewValidCtxt(esquema->esquema);
    if (!validacao)
        return {QStringLiteral("linha 0, coluna 0: sem memória para validar o documento")};
    xmlSchemaSetValidStructuredErrors(validacao, coletaErro, &erros);
    // The stream keeps the parser's position, so each error carries its line and column. The
    // buffer belongs to the validation from here on.
    xmlParserInputBufferPtr entrada =
        xmlParserInputBufferCreateMem(documento.constData(), int(documento.size()), XML_CHAR_ENCODING_NONE);
    const int resultado =
        entrada ? xmlSchemaValidateStream(validacao, entrada, XML_CHAR_ENCODING_NONE, nullptr, nullptr) : -1;
    xmlSchemaFreeValidCtxt(validacao);
    if (resultado != 0 && erros.isEmpty())
        erros << QStringLiteral("linha 0, coluna 0: documento inválido");
    return erros;
}

QString FErroCompilacaoEsquema(const QString &xsdPrincipal)
{
    preparaLibxml();
    const QString arquivo =
        QDir::isAbsolutePath(xsdPrincipal) ? xsdPrincipal : QDir(FPastaEsquemasNFe()).filePath(xsdPrincipal);
    const auto esquema = esquemaDe(arquivo);
    if (esquema->esquema)
        return {};
    return esquema->erros.isEmpty() ? QStringLiteral("o esquema %1 não pôde ser compilado").arg(arquivo)
                                    : esquema->erros.join(QLatin1Char('\n'));
}

QString FPastaEsquemasNFe(const QString &pastaPrograma, const QString &pastaXsd)
{
    const platform::ArquivoIni ini(QDir(pastaPrograma).filePath(QStringLiteral("Corvane.ini")));
    QString pasta = ini.valor(QStringLiteral("NFe"), QStringLiteral("PastaEsquemas"));
    if (pasta.isEmpty())
        pasta = QStringLiteral("nfe-PL_006s");
    return QDir::cleanPath(QDir(pastaXsd).filePath(pasta));
}

QString FPastaEsquemasNFe()
{
    return FPastaEsquemasNFe(QCoreApplication::applicationDirPath(), PastasNFe::padrao().esquemas);
}

} // namespace nfe
