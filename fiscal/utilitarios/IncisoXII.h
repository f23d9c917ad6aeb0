#pragma once

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// The product file of the tax authority: one header line for the branch (P1) and one line per active
// product (P2), 126 characters each, Windows-1252, CR LF after every line.
namespace fiscal {

inline constexpr int kLarguraLinhaIncisoXII = 126;

struct FilialIncisoXII
{
    QString cgc, inscEst, razaoSocial;
};

struct ProdutoIncisoXII
{
    QString codProd, descricao, unidadeSaida, tipoProd, subsTrib, ativo;
    Decimal aliqIcmsReg00, baseIcmsReg00, aliqIcmsPdv, preco;
};

// The branch's CNPJ as both lines write it: its digits only (the mask's ".", "/" and "-" out), the last
// 14 when longer, zeros in front.
QString FCnpjIncisoXII(const QString &cgc);
// "T" taxed; "S" a service; "F" substitution tax; "N" neither rate nor base; "I" no rate on a base;
// each later rule over the earlier ones.
QChar FSituacaoIncisoXII(const ProdutoIncisoXII &produto);
QString FLinhaP1(const FilialIncisoXII &filial, const QString &inscMunicipal);
QString FLinhaP2(const QString &cgc, const ProdutoIncisoXII &produto);

// The file's bytes: P1, then P2 of every product not marked inactive ("N"), in the order given.
// `passo` is called once per product read (the form's gauge).
QByteArray FConteudoIncisoXII(const FilialIncisoXII &filial, const QString &inscMunicipal,
                              const std::vector<ProdutoIncisoXII> &produtos,
                              const std::function<void()> &passo = {});

// The file's place: the folder and the typed name with ".TXT". A blank name is refused with the
// system's text; a name of more than 8 characters, or one with anything but A-Z, 0-9, "_" and "-" (a
// separator, "..", a drive) is refused too, so the file never lands outside the folder chosen.
shell::Recusa FCaminhoIncisoXII(const QString &pasta, const QString &nome, QString &caminho);
// A branch must be chosen before the file is written.
shell::Recusa FConfereFilialIncisoXII(const QString &codEmpresa);

// The branch's register columns; none when the branch is not registered.
std::optional<FilialIncisoXII> FFilialIncisoXII(db::Conexao &conexao, const QString &codEmpresa);
// Every product, in code order.
std::vector<ProdutoIncisoXII> FProdutosIncisoXII(db::Conexao &conexao);
// Writes the bytes; throws ErroNegocio with the file's name and the system's reason when it cannot.
void PGravaArquivoIncisoXII(const QString &caminho, const QByteArray &conteudo);

} // namespace fiscal
