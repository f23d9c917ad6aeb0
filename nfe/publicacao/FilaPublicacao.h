#pragma once
// The publication's rows: the flags of COMPLNFE (NF-e: "S" pending, "N" published) and of LOTENFSE
// (NFS-e: 1 pending, 0 published), with the last error of each. Callers run them in their own
// transaction.

#include "nfe/publicacao/DadosNFe.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace db {
class Conexao;
}

namespace nfe {

struct NotaPublicacao
{
    TTipoNFe tipo = TTipoNFe::tpNFe;
    TTipoSincNFe sinc = TTipoSincNFe::tsEMISSAO;
    QString codEmpresa;
    QString numNF;
    QString serie;
};

// The NFS-e rows exist once the NFS-e tables are installed.
bool FExisteFilaNFSe(db::Conexao &conexao);

// Throws shell::ErroNegocio when the note has no row to mark.
void marcaPendente(db::Conexao &conexao, const NotaPublicacao &nota);

struct PendentePublicacao
{
    NotaPublicacao nota;
    QString chave;  // the NF-e's access key, the NFS-e's number
    QByteArray xml; // what is published: the signed NF-e or its cancellation, the NFS-e or its cancellation
};

// The branch's notes pending publication, NF-e first, each emission before its cancellation.
std::vector<PendentePublicacao> FPendentesPublicacao(db::Conexao &conexao, const QString &codEmpresa);
void PMarcaPublicada(db::Conexao &conexao, const NotaPublicacao &nota);
// Keeps the note pending with the reason, cut to its column.
void PMarcaErroPublicacao(db::Conexao &conexao, const NotaPublicacao &nota, const QString &motivo);

} // namespace nfe
