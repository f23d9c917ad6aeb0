#pragma once

#include "shell/db/Conexao.h"

#include <QByteArray>
#include <QString>

#include <vector>

// The pictures of a client (table FOTOCLIENTE): numbered 1, 2, ... per client, a new one taking
// the highest number plus one; the bytes as the file held them (a bitmap or a JPEG).
namespace clientes {

struct FotoCliente
{
    QString codCliente;
    int sequencia = 0;
    QByteArray foto;
};

// The client's pictures in number order.
std::vector<FotoCliente> FFotosCliente(db::Conexao &conexao, const QString &codCliente);

// Stores a picture in a transaction of its own and returns its number. A number another
// workstation took meanwhile is passed by (the next is tried); any other failure is rolled back
// and thrown as ErroNegocio "Erro ao gravar a foto do cliente:\r" + the cause.
int PIncluiFotoCliente(db::Conexao &conexao, const QString &codCliente, const QByteArray &foto);
// Deletes one picture; a failure is rolled back and thrown likewise ("excluir").
void PExcluiFotoCliente(db::Conexao &conexao, const QString &codCliente, int sequencia);

// The open-picture dialog's filter and the extension check of "Ca&rregar": the file's
// extension, upper-cased with its dot, must occur in the upper-cased filter text.
inline const QString FiltroFotos = QStringLiteral(
    "All (*.bmp;*.ico;*.emf;*.wmf;*.jpg)|*.bmp;*.jpg|Bitmaps (*.bmp)|*.bmp|Jpeg (*.jpg)|*.jpg");
bool FExtensaoFotoValida(const QString &arquivo);

} // namespace clientes
