#pragma once
// The checks of a supplier's file the schemas cannot make: that it is addressed to this branch, that
// the authority authorised this very invoice, and that the issuer signed it.

#include <QByteArray>
#include <QString>

namespace db {
class Conexao;
}

namespace compras {

enum class OrigemArquivo
{
    Fornecedor,    // a supplier's file: recipient, protocol and signature
    Transferencia, // the system's own unsigned XML of a transfer, wrapped here: recipient only
};

// Empty when the processed NF-e in Xml may be imported by the branch whose CNPJ (digits) is given;
// else the reason, in Portuguese, naming what failed.
QString FConfereArquivoFornecedor(const QByteArray &xml, const QString &cnpjFilial,
                                  OrigemArquivo origem = OrigemArquivo::Fornecedor);
// The same for the file at Caminho and the branch's CNPJ as its register holds it.
QString FConfereArquivoFornecedor(db::Conexao &conexao, const QString &caminho, const QString &codEmpresa,
                                  OrigemArquivo origem = OrigemArquivo::Fornecedor);

// Whether the 44-digit access key's last digit is its modulo-11 check digit.
bool FChaveAcessoValida(const QString &chave);

} // namespace compras
