#pragma once
// The mapping's look-ups on the database: products and their links through the products' face, CFOPs
// through the registers', tax situations through the products' CST tables.
#include "purchases/importanfe/DmImportaNfe.h"
#include "purchases/importanfe/MapeamentoItens.h"

namespace db {
class Conexao;
}

namespace compras {

class CadastrosMapeamentoBanco : public ICadastrosMapeamento
{
public:
    explicit CadastrosMapeamentoBanco(db::Conexao &conexao) : m_conexao(conexao), m_dm(conexao) {}
    bool FExisteProduto(const QString &codProd) override;
    bool FCfopCadastrado(const QString &cfop) override;
    QString FProdutoVinculado(const QString &codProdFornec, const QString &codFornec) override;
    QString FUnidadeEntrada(const QString &codProd) override;
    bool FCstCadastrado(const QString &cst) override;
    QStringList FCfopsDoCst(const QString &cst) override;

private:
    db::Conexao &m_conexao;
    TDmImpNfe m_dm;
};

} // namespace compras
