#include "printing/PrintFast.h"

#include "shell/texto/Cp1252.h"
#include "shell/texto/Decimal.h"
#include "shell/texto/Funcoes.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

namespace impressao {

namespace {

using shell::TipoMensagem;

const QString MsgDiretorioInvalido = QStringLiteral(
    "Atenção!!! O sistema está tentando criar os arquivos utilizados pela impressora em um "
    "Diretório Inválido !\rVerifique se a pasta \"/ZelwinCs/Tmp/\" existe em sua unidade local.");
const QString MsgNaoPronta = QStringLiteral("Impressora sendo utilizada ou não pronta.");
const QString MsgNaoCriouPaginas =
    QStringLiteral("Atenção !!! Não conseguiu criar o arquivo que permite a seleção das páginas a "
                   "serem impressas. ");
const QString MsgNaoAbriuPaginas =
    QStringLiteral("Atenção !!! Não conseguiu abrir o arquivo que permite a seleção das páginas a "
                   "serem impressas. ");

QByteArray hex(const char *h)
{
    return QByteArray::fromHex(h);
}

// Windows characters to code page 850, in the order they are looked up.
struct ParCaractere
{
    char16_t origem;
    unsigned char destino;
};
constexpr ParCaractere TabelaCaracteres[] = {
    {u'á', 0xA0}, {u'Á', 0xB5}, {u'ã', 0xC6}, {u'Ã', 0xC7}, {u'â', 0x83}, {u'Â', 0xB6}, {u'ä', 0x84},
    {u'Ä', 0x8E}, {u'à', 0x85}, {u'À', 0xB7}, {u'é', 0x82}, {u'É', 0x90}, {u'ê', 0x88}, {u'Ê', 0xD2},
    {u'ë', 0x89}, {u'Ë', 0xD3}, {u'í', 0xA1}, {u'Í', 0xD6}, {u'î', 0x8C}, {u'Î', 0xD7}, {u'ï', 0x8B},
    {u'Ï', 0xD8}, {u'ó', 0xA2}, {u'Ó', 0xE0}, {u'õ', 0xE4}, {u'Õ', 0xE5}, {u'ô', 0x93}, {u'Ô', 0xE2},
    {u'ö', 0x94}, {u'Ö', 0x99}, {u'ú', 0xA3}, {u'Ú', 0xE9}, {u'û', 0x96}, {u'Û', 0xEA}, {u'ü', 0x81},
    {u'Ü', 0x9A}, {u'ç', 0x87}, {u'Ç', 0x80}, {u'°', 0xF8}, {u'ñ', 0xA4}, {u'Ñ', 0xA5}, {u'ª', 0xA6},
    {u'º', 0xA7}};
static_assert(std::size(TabelaCaracteres) == 43);

ApresentadorPreview &apresentador()
{
    static ApresentadorPreview a;
    return a;
}

struct Marca
{
    bool &flag;
    explicit Marca(bool &f) : flag(f) { flag = true; }
    ~Marca() { flag = false; }
};

const char *const NomesModelos[] = {"pfPadraoIBM",     "pfDeskjet500",   "pfDeskjet600",
                                    "pfRima",          "pfEpson9pinos",  "pfEmiliaPS",
                                    "pfEpsonStylusC2", "pfCanonBJC4000", "pfEpson24pinos"};

} // namespace

void TPrintFast::informa(const QString &texto)
{
    m_avisos.push_back({TipoMensagem::Informacao, texto, QStringLiteral("Informação")});
}

void TPrintFast::avisa(const QString &texto)
{
    m_avisos.push_back({TipoMensagem::Aviso, texto, QStringLiteral("Atenção")});
}

void TPrintFast::PSubstituiAvisoNaoPronta(const shell::Aviso &aviso)
{
    for (auto a = m_avisos.rbegin(); a != m_avisos.rend(); ++a)
        if (a->texto == MsgNaoPronta) {
            *a = aviso;
            return;
        }
    m_avisos.push_back(aviso);
}

QString nomeModelo(TPrinterName m)
{
    return QString::fromLatin1(NomesModelos[m]);
}

std::optional<TPrinterName> modeloDoNome(const QString &nome)
{
    for (int i = 0; i < 9; ++i)
        if (nome.trimmed().compare(QLatin1String(NomesModelos[i]), Qt::CaseInsensitive) == 0)
            return TPrinterName(i);
    return std::nullopt;
}

CodigosImpressora codigosDoModelo(TPrinterName m)
{
    CodigosImpressora c;
    c.SaltoPagina = hex("0C");
    c.TamanhoPagina = hex("1B43");
    c.OitoLinhasLiga = hex("1B30");
    c.OitoLinhasDesliga = hex("1B32");
    c.ExpandidoLiga = hex("1B5701");
    c.ExpandidoDesliga = hex("1B5700");
    c.Compr175Liga = hex("0F");
    c.Compr175Desliga = hex("12");
    c.NegritoLiga = hex("1B45");
    c.NegritoDesliga = hex("1B46");
    switch (m) {
    case pfPadraoIBM:
    case pfEmiliaPS:
        c.Compr20Liga = hex("1E35");
        c.Compr20Desliga = hex("1E30");
        c.Elite12Liga = hex("1E32");
        c.Elite12Desliga = hex("1E30");
        if (m == pfEmiliaPS) {
            c.NegritoLiga = hex("1B67");
            c.NegritoDesliga = hex("1B68");
        }
        break;
    case pfDeskjet500:
    case pfDeskjet600:
        c.Compr175Liga = hex("1B287331362E363748");
        c.Compr175Desliga = hex("1B2873313048");
        c.Compr20Liga = m == pfDeskjet500 ? hex("1B287331362E363748") : hex("1B2873323048");
        c.Compr20Desliga = hex("1B2873313048");
        c.Elite12Liga = hex("1B2873313248");
        c.Elite12Desliga = hex("1B2873313048");
        c.NegritoLiga = hex("1B28733342");
        c.NegritoDesliga = hex("1B28732D3342");
        c.ExpandidoLiga = hex("1B28733342");
        c.ExpandidoDesliga = hex("1B28732D3342");
        c.OitoLinhasLiga = hex("1B28733150");
        c.OitoLinhasDesliga = hex("1B28733050");
        break;
    case pfRima:
        c.Compr20Liga = hex("1B5B05");
        c.Compr20Desliga = hex("1B5B00");
        c.Elite12Liga = hex("1B5B02");
        c.Elite12Desliga = hex("1B5B01");
        break;
    case pfEpson9pinos:
    case pfEpsonStylusC2:
    case pfCanonBJC4000:
    case pfEpson24pinos:
        c.Compr20Liga = hex("1B4D0F");
        c.Compr20Desliga = hex("1B50");
        c.Elite12Liga = hex("1B4D");
        c.Elite12Desliga = hex("1B50");
        break;
    }
    return c;
}

CarregadorReimpressao &carregador()
{
    static CarregadorReimpressao c;
    return c;
}

CarregadorReimpressao defineCarregadorReimpressao(CarregadorReimpressao c)
{
    CarregadorReimpressao anterior = std::move(carregador());
    carregador() = std::move(c);
    return anterior;
}

ApresentadorPreview defineApresentadorPreview(ApresentadorPreview a)
{
    ApresentadorPreview anterior = std::move(apresentador());
    apresentador() = std::move(a);
    return anterior;
}

TPrintFast::TPrintFast() = default;

TPrintFast::~TPrintFast()
{
    if (m_saida.isOpen())
        m_saida.close();
    if ((Preview || Windows.PrintForWindows) && !m_arquivoSpool.isEmpty())
        QFile::remove(m_arquivoSpool);
}

QByteArray TPrintFast::FConverteCaracteres(const QString &texto)
{
    QByteArray r;
    r.resize(texto.size());
    char *d = r.data();
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t c = texto[i].unicode();
        if (c < 0x80) {
            d[i] = char(c);
            continue;
        }
        int codigo = -1;
        for (const ParCaractere &p : TabelaCaracteres)
            if (p.origem == c) {
                codigo = p.destino;
                break;
            }
        d[i] = char(codigo >= 0 ? codigo : shell::codigoCp1252(texto[i]));
    }
    return r;
}

QString TPrintFast::FFormataNumero(const QString &mascara, double valor)
{
    return shell::FFormataNumero(mascara, Decimal::doDouble(valor));
}

QString TPrintFast::FRepeteCaracter(QChar c, int quantidade)
{
    return quantidade <= 0 ? QString() : QString(quantidade, c);
}

void TPrintFast::PAtribuiArquivoPaginas(const QString &nome)
{
    const QString limpo = nome.trimmed();
    m_arquivoPaginas = !limpo.isEmpty() && QFileInfo(limpo).absoluteDir().exists() ? limpo : QString();
}

bool TPrintFast::FIniciaImpressao()
{
    m_portaEmUso = PrinterPort.trimmed();
    if (QtLines <= 0)
        QtLines = 60;
    m_paginasTemporarias = m_arquivoPaginas.isEmpty() && !m_reimpressao;

    // Spool names are unique in a private folder: the time-based name alone collides.
    const QDateTime agora = QDateTime::currentDateTime();
    m_arquivoSpool = novoArquivoTemporario(agora.toString(QStringLiteral("ddMMhhmm")),
                                           agora.toString(QStringLiteral(".ss")));
    if (m_arquivoSpool.isEmpty())
        informa(MsgDiretorioInvalido);

    const bool usaSpool = Preview || Windows.PrintForWindows || PrinterTermic;
    m_destino = Destino();
    QString saida;
    if (usaSpool) {
        saida = m_arquivoSpool;
    } else {
        m_destino = resolvePorta(m_portaEmUso);
        if (m_destino.tipo == Destino::Dispositivo)
            saida = m_destino.caminho;
        else if (m_destino.tipo == Destino::Fila)
            saida = m_arquivoSpool;
    }

    m_bufferSaida.clear();
    m_linhaAberta.clear();
    m_colunaAtual = 0;
    m_pcol = 0;
    m_textoPreview.clear();
    PageNumber = HeaderData.FirstPage;
    LineNumber = 0;
    m_inicioPagina = true;

    if (m_saida.isOpen())
        m_saida.close();
    m_saida.setFileName(saida);
    m_semSaida = saida.isEmpty() || !m_saida.open(QIODevice::WriteOnly | QIODevice::Truncate);
    if (m_semSaida) {
        avisa(MsgNaoPronta);
        // Pages asked to be saved for later are saved all the same: that is what the file is for.
        if (m_arquivoPaginas.isEmpty() || m_reimpressao) {
            if (!m_arquivoSpool.isEmpty())
                QFile::remove(m_arquivoSpool);
            m_emJob = false;
            return false;
        }
        m_destino = Destino();
    }
    m_emJob = true;

    const CodigosImpressora c = codigosDoModelo(PrinterName);
    Compr175Liga = c.Compr175Liga;
    Compr175Desliga = c.Compr175Desliga;
    Compr20Liga = c.Compr20Liga;
    Compr20Desliga = c.Compr20Desliga;
    Elite12Liga = c.Elite12Liga;
    Elite12Desliga = c.Elite12Desliga;
    NegritoLiga = c.NegritoLiga;
    NegritoDesliga = c.NegritoDesliga;
    ExpandidoLiga = c.ExpandidoLiga;
    ExpandidoDesliga = c.ExpandidoDesliga;
    OitoLinhasLiga = c.OitoLinhasLiga;
    OitoLinhasDesliga = c.OitoLinhasDesliga;
    SaltoPagina = c.SaltoPagina;
    TamanhoPagina = c.TamanhoPagina;

    m_arquivoPagina = std::make_unique<TFilePage>();
    if (!m_reimpressao) {
        m_arquivoPagina->PAtribuiNomeArquivo(
            m_arquivoPaginas.isEmpty() ? m_arquivoSpool + QStringLiteral(".txt") : m_arquivoPaginas);
        if (!m_arquivoPagina->FAbreGravacao())
            informa(MsgNaoCriouPaginas);
    }
    return true;
}

void TPrintFast::escreveSaida(const QByteArray &b)
{
    if (!m_emJob)
        return;
    m_bufferSaida += b;
    if (m_bufferSaida.size() >= 1 << 16)
        descarregaSaida();
}

void TPrintFast::descarregaSaida()
{
    if (m_bufferSaida.isEmpty())
        return;
    if (m_saida.isOpen() && m_saida.write(m_bufferSaida) != m_bufferSaida.size())
        throw std::runtime_error("falha ao gravar na impressora");
    m_bufferSaida.clear();
}

void TPrintFast::PEscreve(const QByteArray &atributo, const QString &texto, int coluna, bool fimLinha)
{
    if (!m_emNovaPagina)
        PDisparaBeforeNewPage();
    const QByteArray convertido = FConverteCaracteres(texto);
    if (PageHeader && LineNumber == 0)
        PImprimeCabecalho();

    const int brancos = coluna > m_colunaAtual ? coluna - m_colunaAtual : 0;
    QByteArray pedaco;
    if (!atributo.isEmpty() && !Windows.PrintForWindows)
        pedaco = atributo;
    pedaco.append(brancos, ' ');
    pedaco += convertido;
    m_linhaAberta += QString(brancos, QLatin1Char(' '));
    m_linhaAberta += texto;
    m_colunaAtual = coluna + int(texto.size());

    const bool imprime = FImprimePagina(PageNumber);
    if (!fimLinha) {
        if (imprime)
            escreveSaida(pedaco);
        m_pcol = int(pedaco.size());
        return;
    }
    if (imprime) {
        pedaco += "\r\n";
        escreveSaida(pedaco);
        if (m_arquivoPagina)
            m_arquivoPagina->PGravaLinha(PageNumber, LineNumber, m_linhaAberta);
        if (Preview || Windows.PrintForWindows)
            m_textoPreview << m_linhaAberta;
    }
    ++LineNumber;
    m_linhaAberta.clear();
    m_colunaAtual = 0;
    m_pcol = 0;
    if (PageHeader)
        PImprimeCabecalho();
}

void TPrintFast::PEnviaCodigo(const QByteArray &codigo)
{
    if (!Windows.PrintForWindows)
        escreveSaida(codigo);
}

void TPrintFast::PImprimeCabecalho()
{
    // A header taller than the page must not break the page inside itself.
    if (m_noCabecalho)
        return;
    if (LineNumber >= 1 && LineNumber <= QtLines)
        return;
    if (LineNumber > QtLines) {
        PNovaPagina();
        if (!m_emNovaPagina)
            PDisparaBeforeNewPage();
    } else if (LineNumber == 0 && !m_inicioPagina) {
        PNovaPagina();
    }
    Marca marca(m_noCabecalho);
    ++LineNumber;
    const THeaderData &h = HeaderData;
    const auto centro = [this](const QString &t) { return PageWidth / 2 - int(t.size()) / 2; };
    if (h.PrintDateTime)
        PEscreve(relogio().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")), 0, false);
    if (h.PrintPageNumber) {
        PEscreve(h.Title1, centro(h.Title1), false);
        PEscreve(QStringLiteral("Página:"), PageWidth - 12, false);
        // Zeros up to 4 digits; a longer number prints whole.
        PEscreve(QString::number(PageNumber).rightJustified(4, QLatin1Char('0')), PageWidth - 4, true);
    } else {
        PEscreve(h.Title1, centro(h.Title1), true);
    }
    const auto linha = [&](const QString &esq, const QString &tit, const QString &dir) {
        PEscreve(esq, 0, false);
        PEscreve(tit, centro(tit), false);
        PEscreve(dir, PageWidth - int(dir.size()), true);
    };
    linha(h.Left2, h.Title2, h.Right2);
    if (!h.Left3.isEmpty() || !h.Title3.isEmpty() || !h.Right3.isEmpty())
        linha(h.Left3, h.Title3, h.Right3);
    if (!h.Left4.isEmpty() || !h.Title4.isEmpty() || !h.Right4.isEmpty())
        linha(h.Left4, h.Title4, h.Right4);
    if (!h.ColHeader1.isEmpty() || !h.ColHeader2.isEmpty() || !h.ColHeader3.isEmpty()) {
        PEscreve(QString(), 0, true);
        for (const QString *c : {&h.ColHeader1, &h.ColHeader2, &h.ColHeader3})
            if (!c->isEmpty())
                escreveCabecalhoColunas(*c);
    }
    PEscreve(FRepeteCaracter(QLatin1Char('-'), PageWidth), 0, true);
    m_inicioPagina = false;
}

void TPrintFast::escreveCabecalhoColunas(const QString &cabecalho)
{
    QStringList itens = cabecalho.split(QLatin1Char(';'));
    if (itens.size() > 1 && itens.last().isEmpty())
        itens.removeLast();
    for (qsizetype i = 0; i < itens.size(); ++i) {
        const QString &item = itens[i];
        const qsizetype virgula = item.indexOf(QLatin1Char(','));
        const QString texto = virgula < 0 ? item : item.left(virgula);
        const int coluna = shell::textoParaInteiro(virgula < 0 ? QString() : item.mid(virgula + 1));
        PEscreve(texto, coluna, i == itens.size() - 1);
    }
}

void TPrintFast::PNovaPagina()
{
    if (FImprimePagina(PageNumber)) {
        if (!(m_reimpressao && !m_emReimpressao))
            escreveSaida(SaltoPagina);
        if (!m_reimpressao && (Preview || Windows.PrintForWindows))
            while (LineNumber <= QtLines) {
                m_textoPreview << QString();
                ++LineNumber;
            }
    }
    ++PageNumber;
    LineNumber = 0;
    m_inicioPagina = true;
}

void TPrintFast::PDisparaBeforeNewPage()
{
    if (LineNumber != 0 || !OnBeforeNewPage)
        return;
    Marca marca(m_emNovaPagina);
    if (!PageHeader)
        LineNumber = 1;
    const int antes = PageNumber;
    OnBeforeNewPage(*this, PageNumber);
    if (m_emReimpressao)
        PageNumber = antes;
}

void TPrintFast::PAtribuiPaginas(const QString &selecao)
{
    m_paginas.clear();
    QString t = selecao.trimmed();
    if (t.isEmpty())
        return;
    bool temDigito = false;
    for (QChar c : t) {
        if (c.isDigit() && c.unicode() < 0x80)
            temDigito = true;
        else if (c != QLatin1Char('-') && c != QLatin1Char(';'))
            return;
    }
    if (!temDigito)
        return;
    for (const char *proibido : {";;", "--", "-;", ";-"})
        if (t.contains(QLatin1String(proibido)))
            return;
    while (!t.isEmpty() && (t[0] == QLatin1Char(';') || t[0] == QLatin1Char('-')))
        t.remove(0, 1);
    QString lista;
    if (!t.contains(QLatin1Char('-'))) {
        lista = t;
    } else {
        for (const QString &item : t.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QStringList partes = item.split(QLatin1Char('-'));
            bool ok1 = false, ok2 = false;
            if (partes.size() == 1) {
                const int n = partes[0].toInt(&ok1);
                if (ok1)
                    lista += QString::number(n) + QLatin1Char(';');
                continue;
            }
            if (partes.size() != 2)
                continue; // unreadable, dropped
            const int a = partes[0].toInt(&ok1);
            const int b = partes[1].toInt(&ok2);
            if (!ok1 || !ok2)
                continue;
            if (b < a)
                return; // a range that runs backwards spoils the whole selection
            for (int n = a; n <= b; ++n)
                lista += QString::number(n) + QLatin1Char(';');
        }
    }
    if (lista.isEmpty())
        return;
    if (!lista.endsWith(QLatin1Char(';')))
        lista += QLatin1Char(';');
    m_paginas = lista;
}

bool TPrintFast::FPaginaNaLista(int pagina) const
{
    for (const QString &item : m_paginas.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        bool ok = false;
        if (item.toInt(&ok) == pagina && ok)
            return true;
    }
    return false;
}

bool TPrintFast::FImprimePagina(int pagina) const
{
    return m_todasPaginas || m_paginas.isEmpty() || FPaginaNaLista(pagina);
}

void TPrintFast::limpaSpool()
{
    if (!m_arquivoSpool.isEmpty())
        QFile::remove(m_arquivoSpool);
}

DadosPreview TPrintFast::dadosPreview() const
{
    DadosPreview d;
    d.arquivoSpool = m_arquivoSpool;
    d.fonte = Windows.Font;
    d.qtLinhas = QtLines;
    d.colunas = PageWidth;
    d.win = Windows.PrintForWindows;
    d.espacoLinhas = Windows.LineSpace;
    d.orientacao = Windows.Orientation;
    d.paisagem = Paisagem;
    d.tamFonteWin = TamFonteWin;
    d.zoom = Zoom;
    d.reimpressao = m_reimpressao;
    d.texto = m_textoPreview;
    return d;
}

void TPrintFast::entregaPreview()
{
    const DadosPreview d = dadosPreview();
    if (apresentador())
        apresentador()(*this, d);
}

void TPrintFast::PFinaliza()
{
    if (!m_emJob)
        return;
    // A job ending inside a line: the device has its text already, the preview and the page file
    // would lose it.
    if (!m_linhaAberta.isEmpty() && FImprimePagina(PageNumber)) {
        if (m_arquivoPagina)
            m_arquivoPagina->PGravaLinha(PageNumber, LineNumber, m_linhaAberta);
        if (Preview || Windows.PrintForWindows)
            m_textoPreview << m_linhaAberta;
        m_linhaAberta.clear();
    }
    descarregaSaida();
    m_saida.close();
    if (!m_reimpressao && m_arquivoPagina)
        m_arquivoPagina->PFecha();
    m_emJob = false;

    if (Preview || Windows.PrintForWindows) {
        // A reprint loading inside its preview: that window is already open and still needs
        // the spool; it is removed when the window closes.
        if (!m_carregaNaJanela) {
            entregaPreview();
            limpaSpool();
        }
    } else if (m_semSaida) {
        limpaSpool();
    } else if (PrinterTermic) {
        if (enviaArquivo(resolvePorta(m_portaEmUso), m_arquivoSpool))
            m_avisos.push_back(
                {TipoMensagem::Informacao, QStringLiteral("Printed Termic"), QStringLiteral("Information")});
        else
            avisa(MsgNaoPronta);
        limpaSpool();
    } else {
        if (m_destino.tipo == Destino::Fila && !enviaArquivo(m_destino, m_arquivoSpool))
            avisa(MsgNaoPronta);
        limpaSpool();
    }
    if (m_paginasTemporarias && m_arquivoPagina)
        m_arquivoPagina->PApagaArquivo();
    m_arquivoPagina.reset();
}

void TPrintFast::PReimprimePaginas()
{
    PageNumber = 1;
    const int total = m_arquivoPagina->FQtPaginas();
    m_textoPreview.clear();
    for (int p = 1; p <= total; ++p) {
        if (aoCarregarPagina && (Preview || Windows.PrintForWindows))
            aoCarregarPagina(p, total);
        QString texto;
        if (FImprimePagina(p) && m_arquivoPagina->FLePagina(p, texto)) {
            if (texto.endsWith(QLatin1String("\r\n")))
                texto.chop(2);
            escreveSaida(FConverteCaracteres(texto));
            if (Preview || Windows.PrintForWindows)
                m_textoPreview << texto.split(QStringLiteral("\r\n"));
            PNovaPagina();
            if (!m_emNovaPagina)
                PDisparaBeforeNewPage();
        } else {
            ++PageNumber;
        }
    }
    PFinaliza();
}

void TPrintFast::PReimprimeArquivo()
{
    m_emReimpressao = true;
    if (!m_arquivoPagina)
        m_arquivoPagina = std::make_unique<TFilePage>();
    m_arquivoPagina->PAtribuiNomeArquivo(m_arquivoPaginas);
    if (!m_arquivoPagina->FAbreLeitura()) {
        informa(MsgNaoAbriuPaginas);
        // Nothing printed: the output opened for the job is closed and its spool removed.
        m_bufferSaida.clear();
        m_saida.close();
        m_emJob = false;
        limpaSpool();
        m_arquivoPagina.reset();
    } else if (Preview && carregador()) {
        m_carregaNaJanela = true;
        const auto fim = qScopeGuard([this] {
            if (m_emJob)
                PFinaliza(); // the window closed before the pages loaded
            m_carregaNaJanela = false;
            limpaSpool();
        });
        DadosPreview d = dadosPreview();
        d.texto.clear();
        carregador()(*this, d, [this] { PReimprimePaginas(); });
    } else {
        PReimprimePaginas();
    }
    m_emReimpressao = false;
    m_reimpressao = false;
}

} // namespace impressao
