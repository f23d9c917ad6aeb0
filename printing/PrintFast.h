#pragma once

#include "printing/ArquivoPaginas.h"
#include "printing/DestinoImpressao.h"
#include "shell/nucleo/Recusa.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace impressao {

// Printer models, in the order the settings store them.
enum TPrinterName
{
    pfPadraoIBM,
    pfDeskjet500,
    pfDeskjet600,
    pfRima,
    pfEpson9pinos,
    pfEmiliaPS,
    pfEpsonStylusC2,
    pfCanonBJC4000,
    pfEpson24pinos
};

// "pfEpson9pinos" and the like, as RELATORP.IMPRESSORA holds them.
QString nomeModelo(TPrinterName m);
std::optional<TPrinterName> modeloDoNome(const QString &nome);

// The 14 control strings of one printer model.
struct CodigosImpressora
{
    QByteArray Compr175Liga, Compr175Desliga, Compr20Liga, Compr20Desliga, Elite12Liga, Elite12Desliga,
        NegritoLiga, NegritoDesliga, ExpandidoLiga, ExpandidoDesliga, OitoLinhasLiga, OitoLinhasDesliga,
        SaltoPagina, TamanhoPagina;
};
CodigosImpressora codigosDoModelo(TPrinterName m);

// The control strings of the job in progress: reports pass the bold and double-width ones as
// the attribute of PEscreve. Loaded by every job start.
inline QByteArray Compr175Liga, Compr175Desliga, Compr20Liga, Compr20Desliga, Elite12Liga, Elite12Desliga,
    NegritoLiga, NegritoDesliga, ExpandidoLiga, ExpandidoDesliga, OitoLinhasLiga, OitoLinhasDesliga,
    SaltoPagina, TamanhoPagina;

struct THeaderData
{
    int FirstPage = 1;
    bool PrintDateTime = true;
    bool PrintPageNumber = true;
    QString Title1, Title2, Title3, Title4;
    QString Right2, Right3, Right4;
    QString Left2, Left3, Left4;
    QString ColHeader1, ColHeader2, ColHeader3;
};

enum class Orientacao
{
    Retrato,
    Paisagem
};

struct TPrintWin
{
    bool PrintForWindows = false;
    QString Font = QStringLiteral("Courier New");
    int LineSpace = 20;
    Orientacao Orientation = Orientacao::Retrato;
};

class TPrintFast;

// What the preview and the desktop printing get when a job ends.
struct DadosPreview
{
    QString arquivoSpool;
    QString fonte;
    int qtLinhas = 60;
    int colunas = 80;
    bool win = false;
    int espacoLinhas = 20;
    Orientacao orientacao = Orientacao::Retrato;
    bool paisagem = false;
    int tamFonteWin = 0;
    int zoom = 0;
    bool reimpressao = false;
    QStringList texto;
};

// Installed by the forms library: shows the preview modally (preview set) or prints through
// the desktop printer. Without one, jobs of those kinds end silently (headless use).
using ApresentadorPreview = std::function<void(TPrintFast &, const DadosPreview &)>;
ApresentadorPreview defineApresentadorPreview(ApresentadorPreview a);

// Installed by the forms library: the preview of a saved page file opens first and runs
// `carrega` from its own window, which loads the pages (reporting each through
// TPrintFast::aoCarregarPagina) and ends the job; the page texts are then in textoPreview().
// Without one, the pages load first and the preview gets them whole.
using CarregadorReimpressao =
    std::function<void(TPrintFast &, const DadosPreview &, const std::function<void()> &carrega)>;
CarregadorReimpressao defineCarregadorReimpressao(CarregadorReimpressao c);

// The text printing engine: fixed-pitch lines placed by column, automatic page header and page
// breaks, translation of accented characters for matrix printers, control strings, the page
// file and delivery to a device, a print queue, a spool file or the preview.
class TPrintFast
{
public:
    TPrintFast();
    ~TPrintFast();
    TPrintFast(const TPrintFast &) = delete;
    TPrintFast &operator=(const TPrintFast &) = delete;

    // Published properties.
    std::function<void(TPrintFast &, int &)> OnBeforeNewPage;
    bool PageHeader = true;
    int PageNumber = 1;
    int LineNumber = 0;
    TPrinterName PrinterName = pfEpson9pinos;
    THeaderData HeaderData;
    bool Preview = false;
    int QtLines = 60;
    int LinesHeader = 0;
    int LinesFooter = 0;
    int PageWidth = 80;
    QString PrinterPort;
    TPrintWin Windows;
    bool PrinterTermic = false;
    bool Paisagem = false;
    int Zoom = 0;

    // Public fields.
    QString Sistema, OpcaoMenu, ConfigLocal;
    int TamFonteWin = 0;

    unsigned char PRow() const { return static_cast<unsigned char>(LineNumber & 0xFF); }
    int PCol() const { return m_pcol; }

    // Starts a job; false (with its warning) when the output cannot be opened.
    bool FIniciaImpressao();
    void PEscreve(const QByteArray &atributo, const QString &texto, int coluna, bool fimLinha);
    void PEscreve(const QString &texto, int coluna, bool fimLinha)
    {
        PEscreve(QByteArray(), texto, coluna, fimLinha);
    }
    void PEnviaCodigo(const QByteArray &codigo);
    static QString FFormataNumero(const QString &mascara, double valor);
    static QString FRepeteCaracter(QChar c, int quantidade);
    void PNovaPagina();
    void PFinaliza();

    void PAtribuiPaginas(const QString &selecao);
    void PAtribuiTodasPaginas(bool todas) { m_todasPaginas = todas; }
    void PAtribuiArquivoPaginas(const QString &nome);
    void PAtribuiReimpressao(bool r) { m_reimpressao = r; }
    bool FImprimePagina(int pagina) const;
    bool FPaginaNaLista(int pagina) const;
    void PReimprimeArquivo();
    static QByteArray FConverteCaracteres(const QString &texto);

    QString Paginas() const { return m_paginas; }
    bool TodasPaginas() const { return m_todasPaginas; }
    QString ArquivoPaginas() const { return m_arquivoPaginas; }
    bool Reimpressao() const { return m_reimpressao; }
    bool emJob() const { return m_emJob; }
    QString arquivoSpool() const { return m_arquivoSpool; }
    QString portaEmUso() const { return m_portaEmUso; }
    // The text the preview gets (tests read it when no preview is installed).
    const QStringList &textoPreview() const { return m_textoPreview; }

    // What the jobs so far had to tell the user (an output that did not open, a page file not
    // made or not found, a queue that refused the job), in order, each with its box kind and
    // title. The engine shows none: the form running the job shows them (and the preview, before
    // it opens), through impressao::mostraAvisosImpressao (printing/ui/RelatoriosTexto.h).
    const std::vector<shell::Aviso> &avisos() const { return m_avisos; }
    // Hands the warnings over, leaving none, so each is shown once.
    std::vector<shell::Aviso> tomaAvisos() { return std::exchange(m_avisos, {}); }
    // A caller that names a failed start in its own words: `aviso` takes the place of the output's
    // "not ready" warning of that start, so the user is told once.
    void PSubstituiAvisoNaoPronta(const shell::Aviso &aviso);

    // Progress of a saved page file loading into the preview: page and page count.
    std::function<void(int pagina, int total)> aoCarregarPagina;

    // The clock of the header (tests fix it).
    std::function<QDateTime()> relogio = [] { return QDateTime::currentDateTime(); };

private:
    void informa(const QString &texto);
    void avisa(const QString &texto);
    void escreveSaida(const QByteArray &b);
    void descarregaSaida();
    void PImprimeCabecalho();
    void escreveCabecalhoColunas(const QString &cabecalho);
    void PDisparaBeforeNewPage();
    void PReimprimePaginas();
    DadosPreview dadosPreview() const;
    void entregaPreview();
    void limpaSpool();

    QString m_paginas;
    bool m_todasPaginas = true;
    QString m_arquivoPaginas;
    bool m_reimpressao = false;
    bool m_emReimpressao = false;
    bool m_paginasTemporarias = false;
    bool m_emNovaPagina = false;
    bool m_noCabecalho = false;
    bool m_carregaNaJanela = false;

    bool m_emJob = false;
    bool m_semSaida = false; // the printer did not open; only the saved page file is written
    QString m_portaEmUso;
    Destino m_destino;
    QString m_arquivoSpool;
    QFile m_saida;
    QByteArray m_bufferSaida;
    QString m_linhaAberta;
    int m_colunaAtual = 0;
    int m_pcol = 0;
    bool m_inicioPagina = true;
    std::unique_ptr<TFilePage> m_arquivoPagina;
    QStringList m_textoPreview;
    std::vector<shell::Aviso> m_avisos;
};

} // namespace impressao
