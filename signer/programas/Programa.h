#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace assinador {

// The marker before every failure the programs print on their standard output; the system raises
// the text after it.
inline constexpr const char *kMarcadorErro = "Erro Simplificado:";

// Exit codes: 0 done, 1 the operation failed, 2 the command line is wrong.
inline constexpr int kSaidaOk = 0;
inline constexpr int kSaidaFalha = 1;
inline constexpr int kSaidaUso = 2;
// kSaidaComunicacao (signer/Programas.h): the exchange failed on the way, the run may be tried again.

// The secrets of a run, read from the standard input (one line each), never from the command line
// or the ini file.
struct Segredos
{
    QByteArray senhaCertificado;
    QByteArray senhaProxy;
};

// What one run has: the program's settings (the ini's section, already read), its verb and
// arguments, the secrets and the folder of the program itself.
struct Execucao
{
    QString programa; // the program's name, for the messages
    QString arquivoIni;
    QString secao;
    QString verbo;
    QStringList argumentos;
    Segredos segredos;
    QString valorIni(const QString &chave) const;
};

struct Verbo
{
    QString nome;
    QStringList argumentos; // their names, for the help and the count
    QString descricao;
    std::function<void(const Execucao &)> executa; // throws ErroAssinatura
    // The argument whose folder (the work folder) holds the run's ini, looked for before the
    // program's own folder.
    int argumentoPasta = 1;
};

struct DescricaoPrograma
{
    QString nome;
    QString versao;
    QString arquivoIni; // "KVZ_NFe.ini" / "KVZ_NFSe.ini"
    QString secao;      // "NFe" / "NFSe"
    QString notaAjuda;  // the ini keys and how the secrets come
    std::vector<Verbo> verbos;
};

// Runs the command line Argumentos (without the program's path); prints the failures with the
// marker and answers the exit code.
int FExecutaPrograma(const DescricaoPrograma &programa, const QStringList &argumentos);

// The certificate file of Nome inside Pasta: Nome itself, or Nome + ".pfx" / ".p12". A name with a
// path separator or ".." is refused, so that a name cannot point outside the folder.
QString FArquivoCertificado(const QString &pasta, const QString &nome);

// Signs Tag of Entrada into Saida (the same file signs in place) with the named certificate of the
// run's certificate folder. Saida is written, 0600, only when the signing succeeded.
void PAssinaArquivo(const Execucao &execucao, const QString &tag, const QString &entrada,
                    const QString &saida, const QString &nomeCertificado);

} // namespace assinador
