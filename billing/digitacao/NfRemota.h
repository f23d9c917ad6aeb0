#pragma once

#include "shell/db/Conexao.h"

#include <QString>

#include <memory>
#include <optional>

// The entry's second database, which receives the invoices (NFSAIDC, NFSAIDI, DOCUREC, MOVIREC and the
// highest order number), named by section [DATABASENF] of "caminho.ini" beside the program.
namespace faturamento {

inline const QString kMsgNfRemotaIndisponivel = QStringLiteral(
    "Não foi possível conectar ao banco de dados das notas fiscais (caminho.ini). As notas serão "
    "gravadas no banco principal.\r");

// The installation variant that moves the orders, products and stock there too: the key of
// [DATABASENF] set to "S" (off when missing).
inline const QString kVarianteNFRemotaCompleta = QStringLiteral("VarianteNFRemotaCompleta");

struct ConfigNfRemota
{
    QString caminho, usuario, senha;
    bool completa = false; // VarianteNFRemotaCompleta
};
// CAMINHO, USUARIO and SENHA of [DATABASENF], trimmed; SENHA kept scrambled as the program's other ini
// passwords are, and refused (shell::ErroNegocio) when the file can be read by others than its owner.
// None without the file, the section or a CAMINHO: the entry works on its main database alone.
std::optional<ConfigNfRemota> FLeConfigNfRemota(const QString &pastaPrograma);

// PChecaConexoesEspeciais: the remote NF database connected, or none when not configured, with whether
// the complete variant is on. A database that cannot be opened throws its connection error.
struct NfRemotaConectada
{
    std::unique_ptr<db::Conexao> conexao;
    bool completa = false;
};
NfRemotaConectada PChecaConexoesEspeciais(const QString &pastaPrograma);

} // namespace faturamento
