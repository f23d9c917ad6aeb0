#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace impressao {

// Where a stored printer port sends the raw text: a device file, or a print queue fed through
// "lp" with the raw option. "LPT1".."LPT9" are /dev/lp0.., "COM1".."COM4" /dev/ttyS0..; an
// absolute path is a device or file; anything else names a queue, which must be known.
struct Destino
{
    enum Tipo
    {
        Invalido,
        Dispositivo,
        Fila
    };
    Tipo tipo = Invalido;
    QString caminho; // device or file
    QString fila;    // print queue
};

Destino resolvePorta(const QString &porta);

// The print queues this workstation knows ("lpstat -e" unless a list was given) and the
// default queue ("lpstat -d"), used for an empty port.
QStringList filasConhecidas();
QString filaPadrao();
// The queue of an empty port: the default queue, else the first one; empty without queues.
QString filaDaImpressoraPadrao();
// Tests and installations without CUPS give the list themselves; an empty optional goes back
// to asking lpstat.
void defineFilasConhecidas(const QStringList &filas, const QString &padrao);
void limpaFilasConhecidas();

// Runs a program with an argument vector (no shell); true when it started and exited with 0.
using Executor = std::function<bool(const QString &programa, const QStringList &argumentos)>;
Executor defineExecutor(Executor e);
bool executa(const QString &programa, const QStringList &argumentos);

// Sends a finished file to a destination: copied to the device, or "lp -d <queue> -o raw".
bool enviaArquivo(const Destino &destino, const QString &arquivo);

// The private per-user folder of spool and page files (created with owner-only rights) and a
// new unique file name in it.
QString pastaTemporaria();
QString novoArquivoTemporario(const QString &prefixo, const QString &extensao);

} // namespace impressao
