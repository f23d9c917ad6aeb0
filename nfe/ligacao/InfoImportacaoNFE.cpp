#include "nfe/ligacao/InfoImportacaoNFE.h"

#include <stdexcept>

namespace nfe {

TInfoImportacaoNFE::TInfoImportacaoNFE(const QString &exportador) : cExportador(exportador) {}

std::unique_ptr<TInfoImportacaoNFE> TInfoImportacaoNFE::CreateNF(const QString &exportador,
                                                                 const QString &empresa, const QString &tipo,
                                                                 const QString &pedido)
{
    auto info = std::make_unique<TInfoImportacaoNFE>(exportador);
    info->CodEmpresa = empresa;
    info->TipoPedido = tipo;
    info->CodPedido = pedido;
    return info;
}

int TInfoImportacaoNFE::FAdicionaProduto(std::unique_ptr<TProdutoAdicao> produto)
{
    Adicoes.push_back(std::move(produto));
    return static_cast<int>(Adicoes.size()) - 1;
}

TProdutoAdicao *TInfoImportacaoNFE::FProduto(int indice) const
{
    if (indice < 0 || indice >= FQuantidade())
        throw std::out_of_range(QStringLiteral("List index out of bounds (%1)").arg(indice).toStdString());
    return Adicoes[static_cast<size_t>(indice)].get();
}

TProdutoAdicao *TInfoImportacaoNFE::FLocalizaProduto(const QString &codigo) const
{
    for (const auto &adicao : Adicoes)
        if (adicao->CodProd == codigo)
            return adicao.get();
    return nullptr;
}

int TInfoImportacaoNFE::FQuantidade() const
{
    return static_cast<int>(Adicoes.size());
}

void TInfoImportacaoNFE::PLimpa()
{
    Adicoes.clear();
}

} // namespace nfe
