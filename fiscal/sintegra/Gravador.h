#pragma once

#include "fiscal/sintegra/Registros.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

class QIODevice;

#include <functional>
#include <vector>

namespace sintegra {

// What the run form supplies to records 10 and 11.
struct CabecalhoArquivo
{
    QString Fax;
    QDate DataIni, DataFim;
    bool Retificacao = false;
    QString Numero, Contato, Telefone;
};

// One range of NF-e numbers invalidated at the tax authority (rows of the current branch only).
struct Inutilizacao
{
    QDate Data;
    QString Serie;
    qint64 LimiteInicial = 0;
    qint64 LimiteFinal = 0;
};

struct OpcoesGravacao
{
    bool Gera60D = false;
    bool Gera60I = false;
    bool ConsiderarInutilizadas = false;
    std::vector<Inutilizacao> Inutilizadas;
};

struct Contadores
{
    int Qtde50 = 0, QtdeInutilizadas = 0, Qtde51 = 0, Qtde53 = 0, Qtde54 = 0, Qtde55 = 0, Qtde60 = 0,
        Qtde61 = 0, Qtde70 = 0, Qtde74 = 0, Qtde75 = 0, Qtde88 = 0;
    int total() const;
};

// Called with the step text and 0 when a table starts (total -1: no gauge), then with an empty step
// and the rows done.
using ProgressoGravacao = std::function<void(const QString &passo, int feito, int total)>;

// The value rules of the file's fields, on characters (the bytes come at the end).
namespace formato {
// First n characters of the value trimmed of blanks and control characters, blanks behind.
QString texto(const QString &valor, int n);
// Last n characters, blanks in front.
QString textoDireita(const QString &valor, int n);
// Trimmed, its last n characters, zeros in front.
QString zeros(const QString &valor, int n);
// valor × escala, half away from zero, digits with zeros in front, the last n. A negative value has
// no place in a field of digits: `negativo` is set and n zeros come back.
QString numero(const Decimal &valor, int n, int escala, bool *negativo = nullptr);
QString data(const QDate &d);
// The stored CFOP as layout 1 writes it: its 1st, 2nd and 4th characters.
QString cfopVersao1(const QString &cfop);
} // namespace formato

// Writes the file of a run from the filled tables, in file order. Lines are separated by CR LF, the
// last has none; text leaves in Windows-1252, a character outside it as "?" with one warning.
class GravadorSintegra
{
public:
    GravadorSintegra(TDMSintegra &dados, CabecalhoArquivo cabecalho, OpcoesGravacao opcoes,
                     ProgressoGravacao progresso = {});

    // The whole file. Throws shell::ErroConversao for a text the layout reads as a number or a date
    // that is none; the 60M rows get their day sum and grand total.
    QByteArray gera();
    // The same file handed to `saida` a block at a time as it is written, so a large file is never
    // whole in memory. Throws shell::ErroNegocio when the device refuses a block.
    void gera(QIODevice &saida);

    const Contadores &contadores() const { return m_contadores; }
    // Values the layout cannot hold and characters written as "?"; each text once.
    const QStringList &avisos() const { return m_avisos; }

    // One line per record type, exposed for the field tests.
    QString linha10() const;
    QString linha11() const;

private:
    void escreve(const QString &linha);
    QString num(const Decimal &valor, int n, int escala);
    QString numTexto(const QString &valor, int n, int escala);
    void avisa(const QString &texto);
    void passo(const QString &texto, int total);
    void avanca(int feito, int total);

    void grava50();
    void gravaInutilizadas();
    void grava51();
    void grava53();
    void grava54();
    void grava55();
    void grava60();
    void grava61();
    void grava70();
    void grava74();
    void grava75();
    void grava88();
    void grava88Stitnf();
    void grava88Stes();
    void grava88SemMovimento(const Tabela<Registro88SemMovimento> &tabela, const QString &tipo,
                             const QString &passoTexto);
    void grava88Ean();
    void grava88Dv();
    void grava90();

    TDMSintegra &m_dados;
    CabecalhoArquivo m_cab;
    OpcoesGravacao m_opcoes;
    ProgressoGravacao m_progresso;
    Contadores m_contadores;
    QStringList m_avisos;
    QString m_registro; // the record being written, named in the warnings
    void escreveTudo();
    void descarrega();

    QByteArray m_saida; // the block not handed over yet
    QIODevice *m_destino = nullptr;
    bool m_primeira = true;
};

// Writes the file to a temporary file beside `caminho` and renames it on success; on failure nothing
// is left under that name and shell::ErroNegocio names the file.
void PGravaArquivoSintegra(const QString &caminho, GravadorSintegra &gravador);

} // namespace sintegra
