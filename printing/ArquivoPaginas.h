#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

namespace impressao {

// The page file of a text report: every output line recorded under its page and line number,
// so that chosen pages can be printed or a saved report printed again. Text in code page
// 1252, CR LF line ends, records "[Pag%d INICIO]", "[Pag%d,Lin%d]=" + text and "[Pag%d FIM]".
class TFilePage
{
public:
    TFilePage();
    ~TFilePage();
    TFilePage(const TFilePage &) = delete;
    TFilePage &operator=(const TFilePage &) = delete;

    void PAtribuiNomeArquivo(const QString &nome) { m_nome = nome; }
    QString nomeArquivo() const { return m_nome; }
    void PAtribuiDesativado(bool d) { m_desativado = d; }
    bool desativado() const { return m_desativado; }

    bool FAbreGravacao();
    bool FAbreLeitura();
    void PGravaLinha(int pagina, int linha, const QString &texto);
    void PFechaPagina();
    void PFecha();
    int FQtPaginas();
    bool FLePagina(int pagina, QString &texto);
    // 0 found, 1 not found (go on), 2 passed, 3 end of file on that page.
    int FLeLinha(int pagina, int &linha, QString &texto);
    int FProcuraMarca(int pagina, int &linha, QString &texto, const char *mascara);
    static bool FNumeroPagina(const QString &registro, int &pagina);
    static bool FNumeroLinha(const QString &registro, int &linha);
    void PApagaArquivo();

    int posicaoPagina() const { return m_posPagina; }
    int posicaoLinha() const { return m_posLinha; }

private:
    void grava(const QString &registro, const QString &texto = QString());
    void descarrega();
    void rebobina();

    QFile m_arquivo;
    QString m_nome;
    bool m_desativado = false;
    bool m_gravando = false;
    int m_posPagina = 0;
    int m_posLinha = 0;
    QByteArray m_buffer;
    // Reading keeps the lines in memory and a cursor: a rewind is a jump to the first line.
    QStringList m_linhas;
    qsizetype m_cursor = 0;
};

// Text to code page 1252 bytes and back.
QByteArray paraCp1252(const QString &s);
QString deCp1252(const QByteArray &b);

} // namespace impressao
