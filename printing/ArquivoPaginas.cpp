#include "printing/ArquivoPaginas.h"

#include "shell/texto/Cp1252.h"

#include <QDir>

namespace impressao {

namespace {

const char *const MarcaInicio = "[Pag%d INICIO]";
const char *const MarcaLinha = "[Pag%d,Lin%d]=";
const char *const MarcaFim = "[Pag%d FIM]";

QString formata(const char *mascara, int a)
{
    return QString::asprintf(mascara, a);
}
QString formata(const char *mascara, int a, int b)
{
    return QString::asprintf(mascara, a, b);
}

bool leDigitos(const QString &s, qsizetype inicio, QChar fim1, QChar fim2, int &valor)
{
    qsizetype i = inicio;
    while (i < s.size() && s[i] != fim1 && s[i] != fim2)
        ++i;
    if (i >= s.size() || i == inicio)
        return false;
    bool ok = false;
    const int v = QStringView(s).mid(inicio, i - inicio).toInt(&ok);
    for (qsizetype k = inicio; k < i; ++k)
        if (!s[k].isDigit())
            return false;
    if (!ok)
        return false;
    valor = v;
    return true;
}

} // namespace

QByteArray paraCp1252(const QString &s)
{
    QByteArray r;
    r.resize(s.size());
    char *d = r.data();
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        d[i] = c < 0x80 ? char(c) : char(shell::codigoCp1252(s[i]));
    }
    return r;
}

QString deCp1252(const QByteArray &b)
{
    QString r;
    r.resize(b.size());
    for (qsizetype i = 0; i < b.size(); ++i) {
        const auto c = static_cast<unsigned char>(b[i]);
        r[i] = c < 0x80 ? QChar(c) : shell::caractereCp1252(c);
    }
    return r;
}

TFilePage::TFilePage() : m_nome(QDir::currentPath() + QStringLiteral("/filepage1.txt")) {}

TFilePage::~TFilePage()
{
    if (!m_desativado && m_arquivo.isOpen()) {
        descarrega();
        m_arquivo.close();
    }
}

bool TFilePage::FAbreGravacao()
{
    m_desativado = false;
    if (m_arquivo.isOpen())
        m_arquivo.close();
    QFile::remove(m_nome);
    m_arquivo.setFileName(m_nome);
    if (!m_arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_desativado = true;
        return false;
    }
    m_gravando = true;
    m_buffer.clear();
    m_posPagina = m_posLinha = 0;
    return true;
}

bool TFilePage::FAbreLeitura()
{
    m_desativado = false;
    if (m_arquivo.isOpen())
        m_arquivo.close();
    m_arquivo.setFileName(m_nome);
    if (!m_arquivo.open(QIODevice::ReadOnly)) {
        m_desativado = true;
        return false;
    }
    m_gravando = false;
    m_linhas.clear();
    const QByteArray tudo = m_arquivo.readAll();
    qsizetype inicio = 0;
    while (inicio < tudo.size()) {
        qsizetype fim = tudo.indexOf('\n', inicio);
        if (fim < 0)
            fim = tudo.size();
        qsizetype corte = fim;
        if (corte > inicio && tudo[corte - 1] == '\r')
            --corte;
        m_linhas << deCp1252(tudo.mid(inicio, corte - inicio));
        inicio = fim + 1;
    }
    // Trailing blank lines do not count as lines of the file.
    while (!m_linhas.isEmpty() && m_linhas.last().trimmed().isEmpty())
        m_linhas.removeLast();
    rebobina();
    return true;
}

void TFilePage::rebobina()
{
    m_cursor = 0;
    m_posPagina = m_posLinha = 0;
}

void TFilePage::grava(const QString &registro, const QString &texto)
{
    m_buffer += paraCp1252(registro);
    if (!texto.isEmpty())
        m_buffer += paraCp1252(texto);
    m_buffer += "\r\n";
    if (m_buffer.size() >= 1 << 16)
        descarrega();
}

void TFilePage::descarrega()
{
    if (m_buffer.isEmpty() || !m_arquivo.isOpen())
        return;
    if (m_arquivo.write(m_buffer) != m_buffer.size())
        throw std::runtime_error("falha ao gravar o arquivo de páginas");
    m_buffer.clear();
}

void TFilePage::PGravaLinha(int pagina, int linha, const QString &texto)
{
    if (m_desativado || !m_gravando)
        return;
    if (pagina <= 1 && linha <= 1)
        m_posPagina = m_posLinha = 0;
    if (pagina != m_posPagina && m_posPagina > 0)
        grava(formata(MarcaFim, m_posPagina));
    if (linha == 1)
        grava(formata(MarcaInicio, pagina));
    grava(formata(MarcaLinha, pagina, linha), texto);
    m_posPagina = pagina;
    m_posLinha = linha;
}

void TFilePage::PFechaPagina()
{
    if (m_desativado || !m_gravando)
        return;
    grava(formata(MarcaFim, m_posPagina));
}

void TFilePage::PFecha()
{
    if (m_desativado || !m_arquivo.isOpen())
        return;
    if (m_gravando) {
        PFechaPagina();
        descarrega();
        m_arquivo.flush();
    }
    m_arquivo.close();
    m_gravando = false;
}

bool TFilePage::FNumeroPagina(const QString &registro, int &pagina)
{
    const qsizetype p = registro.indexOf(QLatin1String("Pag"));
    if (p < 0)
        return false;
    return leDigitos(registro, p + 3, QLatin1Char(','), QLatin1Char(' '), pagina);
}

bool TFilePage::FNumeroLinha(const QString &registro, int &linha)
{
    const qsizetype p = registro.indexOf(QLatin1String("Lin"));
    if (p < 0)
        return false;
    return leDigitos(registro, p + 3, QLatin1Char(']'), QLatin1Char(']'), linha);
}

int TFilePage::FQtPaginas()
{
    if (m_desativado || m_gravando)
        return 0;
    int resultado = int(m_linhas.size()) + 1;
    if (!m_linhas.isEmpty()) {
        int pagina = 0;
        if (FNumeroPagina(m_linhas.last(), pagina))
            resultado = pagina;
    }
    rebobina();
    return resultado;
}

int TFilePage::FProcuraMarca(int pagina, int &linha, QString &texto, const char *mascara)
{
    if (m_desativado || m_gravando)
        return 3;
    if (pagina < m_posPagina || (pagina == m_posPagina && linha < m_posLinha))
        rebobina();
    const QString chave = linha < 1 ? formata(mascara, pagina) : formata(mascara, pagina, linha);
    const QString chaveFim = formata(MarcaFim, pagina);
    int ultimaLida = 0;
    while (m_cursor < m_linhas.size()) {
        const QString &registro = m_linhas[m_cursor++];
        if (registro.startsWith(chave)) {
            texto = registro.mid(chave.size());
            m_posPagina = pagina;
            m_posLinha = linha;
            return 0;
        }
        // The whole record is read, so line numbers longer than the key's still parse.
        int pag = 0, lin = 0;
        FNumeroPagina(registro, pag);
        const bool ehLinha = registro.contains(QLatin1String(",Lin")) && FNumeroLinha(registro, lin);
        if (pagina < pag) {
            rebobina();
            m_posPagina = pag;
            linha = 0;
            return 2;
        }
        if (m_cursor >= m_linhas.size()) {
            rebobina();
            linha = 0;
            return pag == pagina ? 3 : 1;
        }
        if (registro == chaveFim) {
            m_posPagina = pagina + 1;
            m_posLinha = 0;
            const int pedida = linha;
            linha = 0;
            return pedida > ultimaLida ? 2 : 1;
        }
        // A line record of the page with a greater number stands in for a missing one.
        if (pag == pagina && ehLinha && lin > linha && linha >= 1) {
            const int linhaPropria = lin;
            const QString propria = formata(MarcaLinha, pagina, linhaPropria);
            if (registro.startsWith(propria)) {
                texto = registro.mid(propria.size());
                linha = linhaPropria;
                m_posPagina = pagina;
                m_posLinha = linhaPropria;
                return 0;
            }
        }
        m_posPagina = pag;
        m_posLinha = ehLinha ? lin : 0;
        if (ehLinha)
            ultimaLida = lin;
    }
    rebobina();
    linha = 0;
    return 1;
}

int TFilePage::FLeLinha(int pagina, int &linha, QString &texto)
{
    return FProcuraMarca(pagina, linha, texto, MarcaLinha);
}

bool TFilePage::FLePagina(int pagina, QString &texto)
{
    texto.clear();
    if (m_desativado || m_gravando)
        return false;
    int linha = 0;
    QString resto;
    if (FProcuraMarca(pagina, linha, resto, MarcaInicio) != 0)
        return false;
    for (int l = 1;; ++l) {
        int pedida = l;
        QString t;
        const int r = FLeLinha(pagina, pedida, t);
        if (r == 0) {
            texto += t + QStringLiteral("\r\n");
            l = pedida;
        } else if (r != 1 || m_cursor == 0) {
            break; // passed, end of file, or rewound at the end
        }
    }
    return true;
}

void TFilePage::PApagaArquivo()
{
    if (m_desativado)
        return;
    if (m_arquivo.isOpen())
        m_arquivo.close();
    QFile::remove(m_nome);
}

} // namespace impressao
