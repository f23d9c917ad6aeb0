#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

class QPagedPaintDevice;

// Page reports drawn from a declarative template: the program fills named views (rows of text
// columns) and parameters; the template, a JSON file the installation keeps in its report folder,
// says where each value, line and repeated band goes. Nothing in a template runs: it only names
// views, columns and parameters, and whatever it names that the data lacks prints empty and is
// reported. Elements: "texto", "linha", "retangulo", "imagem" (its "imagem" text fills to a picture's
// bytes in base64, drawn to fit its box) and "banda" (repeated per row of a view).
namespace impressao {

// One row of a view: column (upper case) to its printed text.
using LinhaRelatorio = std::map<QString, QString>;

struct VisaoRelatorio
{
    QStringList colunas;                // the columns the view offers, as declared
    std::vector<LinhaRelatorio> linhas; // the first row is the current one

    VisaoRelatorio() = default;
    explicit VisaoRelatorio(QStringList nomes) : colunas(std::move(nomes)) {}
    bool temColuna(const QString &coluna) const;
    // Appends a row with every declared column empty and returns it.
    LinhaRelatorio &novaLinha();
    // A value of a row ("" for a row or column it does not have).
    QString valor(int linha, const QString &coluna) const;
    // The rows as "a|b|c" texts over the given columns, for comparing.
    QStringList textos(const QStringList &colunasTexto) const;
};

// Sets a column of a row (case of the name does not matter).
void defineValor(LinhaRelatorio &linha, const QString &coluna, const QString &valor);

struct DadosRelatorio
{
    std::map<QString, VisaoRelatorio> visoes; // by upper-case name
    std::map<QString, QString> parametros;    // by upper-case name

    VisaoRelatorio &visao(const QString &nome); // created empty when missing
    const VisaoRelatorio *achaVisao(const QString &nome) const;
    void defineParametro(const QString &nome, const QString &valor);
    bool temParametro(const QString &nome) const;
    QString parametro(const QString &nome) const;
};

// A parsed template (the JSON text kept as it was checked).
struct ModeloRelatorio
{
    QString nome; // file name, for messages
    QByteArray texto;
    double largura = 210, altura = 297, margem = 10; // millimetres
};

// Parses and checks a template text; throws shell::ErroNegocio naming what is wrong.
ModeloRelatorio FLeModelo(const QString &nome, const QByteArray &texto);

// The template file a stored name gives inside the report folder: backslashes become slashes,
// the path is normalised and must stay inside the folder (an absolute path too, and the real
// file behind a link). Throws shell::ErroNegocio when it leaves the folder.
QString FCaminhoModelo(const QString &pasta, const QString &nomeGravado);
// The file named Arquivo in the same folder as the stored name (a second template beside the first).
QString FNomeVizinho(const QString &nomeGravado, const QString &arquivo);

// Reads the template a stored name gives; when the file is not in the folder and the stored name
// is a bare file name the program ships a template of, that one. Throws shell::ErroNegocio.
ModeloRelatorio FCarregaModelo(const QString &pasta, const QString &nomeGravado,
                               const std::map<QString, QByteArray> &padroes = {});

// The report folder: [Impressao] PastaRelatorios of "Corvane.ini" beside the executable, or the
// "relatorios" folder there.
QString FPastaRelatorios(const QString &diretorioExecutavel);

struct ResultadoRelatorio
{
    int paginas = 0;
    QStringList avisos; // names the template gives that the data does not have, once each
};

// Draws every page on Dispositivo (its page size is set from the template).
ResultadoRelatorio PDesenhaRelatorio(QPagedPaintDevice &dispositivo, const ModeloRelatorio &modelo,
                                     const DadosRelatorio &dados);
// Writes the report to a PDF file. Throws shell::ErroNegocio when the file cannot be written.
ResultadoRelatorio FGeraPdfRelatorio(const QString &arquivo, const ModeloRelatorio &modelo,
                                     const DadosRelatorio &dados);

inline constexpr const char *kMsgModeloForaDaPasta =
    "O modelo de relatório %1 está fora da pasta de relatórios %2.";
inline constexpr const char *kMsgModeloNaoEncontrado = "O modelo de relatório %1 não foi encontrado.";
inline constexpr const char *kMsgModeloInvalido = "O modelo de relatório %1 é inválido: %2";

} // namespace impressao
