#pragma once

#include "shell/db/Conexao.h"

#include <QString>

#include <map>
#include <optional>

// "Importar Fornecedores": a supplier's data written into the client form, nothing saved.
namespace clientes {

// What the import writes into the client form, by control name (CodFornec, MostraFornecedor,
// Nome, NomeFantasia, Endereco, Bairro, Cep, Estado, CodCidade, Fone, Fax, CodTipoPes,
// MostraTipoPes, CGCCPF, InscEst, HomePage, EMail), with the document's mask.
struct ImportacaoFornecedor
{
    std::map<QString, QString> campos;
    QString mascaraCgcCpf;
    bool juridica = true;
};

inline constexpr const char *MascaraCpf = "999.999.999-99;0;_";
inline constexpr const char *MascaraCnpj = "99.999.999/9999-99;0;_";

// The supplier of the code (padded to 6); nullopt when none has it (the dialog then says
// "Fornecedor não cadastrado !" and writes nothing). Columns FORNECE lacks read as empty.
std::optional<ImportacaoFornecedor> FImportaFornecedor(db::Conexao &conexao, const QString &codFornec);
// The name shown beside the code ("" when not registered).
QString FNomeFornecedor(db::Conexao &conexao, const QString &codFornec);

} // namespace clientes
