#include "purchases/importanfe/CadastrosMapeamentoBanco.h"

#include "products/TributacaoProduto.h"
#include "registers/AcessoCadastros.h"

namespace compras {

bool CadastrosMapeamentoBanco::FExisteProduto(const QString &codProd)
{
    return m_dm.FExisteProduto(codProd);
}

bool CadastrosMapeamentoBanco::FCfopCadastrado(const QString &cfop)
{
    return cadastros::FCfopCadastrado(m_conexao, cfop.trimmed());
}

QString CadastrosMapeamentoBanco::FProdutoVinculado(const QString &codProdFornec, const QString &codFornec)
{
    if (codProdFornec.trimmed().isEmpty() || codFornec.trimmed().isEmpty())
        return {};
    return m_dm.PBuscaRelPrFo(codProdFornec, codFornec, QLatin1Char('P'));
}

QString CadastrosMapeamentoBanco::FUnidadeEntrada(const QString &codProd)
{
    if (codProd.trimmed().isEmpty())
        return {};
    return m_dm.PBuscaUnidadeEntrada(codProd);
}

bool CadastrosMapeamentoBanco::FCstCadastrado(const QString &cst)
{
    return produtos::FCstCadastrado(m_conexao, cst);
}

QStringList CadastrosMapeamentoBanco::FCfopsDoCst(const QString &cst)
{
    return produtos::FCfopsAdmitidosCst(m_conexao, cst);
}

} // namespace compras
