#include "GradesProdutoECom.h"

#include "products/ui/LocalizaProduto.h"
#include "shell/texto/FormatoNumero.h"

#include <QTableWidget>

namespace produtos {

namespace {

constexpr int ColObrigatorio = 1, ColCaracteristica = 2, ColValor = 3, ColAtivo = 4;
constexpr int OcultaCodigo = 0, OcultaCodigoValor = 1;
const QString MascaraPreco = QStringLiteral("#0.00");

} // namespace

TGerenciadorGridCaracteGrupo::TGerenciadorGridCaracteGrupo(QTableWidget *grid, TDmEComCaracteGrupo *dm)
    : TGerenciadorStringGrid(grid), DmCaracteGrupo(dm)
{
    PInicia();
    grid->setColumnWidth(ColObrigatorio - 1, 80);
    grid->setColumnWidth(ColCaracteristica - 1, 220);
    grid->setColumnWidth(ColValor - 1, 300);
    grid->setColumnWidth(ColAtivo - 1, 60);
}

void TGerenciadorGridCaracteGrupo::PConfiguraGrid()
{
    Titulos = {QString(), QStringLiteral("Obrigatório"), QStringLiteral("Característica"),
               QStringLiteral("Valor"), QStringLiteral("Ativo")};
    PAtribuiTipoColuna(ColObrigatorio, TTipoColunaStringGrid::cgdCheck);
    PAtribuiColunaEditavel(ColObrigatorio, false);
    PAtribuiColunaEditavel(ColCaracteristica, false);
    PAtribuiTipoColuna(ColValor, TTipoColunaStringGrid::cgdCombo);
    PAtribuiTipoColuna(ColAtivo, TTipoColunaStringGrid::cgdCheck);
    PermiteIncluirLinhas = true;
    PermiteExcluirLinhas = true;
    ColunasOcultas = 2;
}

void TGerenciadorGridCaracteGrupo::PMostraLista(const TListaEComDadoCaracteGrupo &lista)
{
    PLimpaGrid();
    if (lista.FQuantidade() > 0)
        Grid()->setRowCount(lista.FQuantidade() + 1);
    for (int i = 0; i < lista.FQuantidade(); ++i)
        PMostraItem(i + 1, lista.FDado(i));
    PSelecionaCelula(ColValor, FPrimeiraLinha());
}

void TGerenciadorGridCaracteGrupo::PMostraItem(int row, const TEComDadoCaracteGrupo &dado)
{
    PAtribuiMarcada(ColObrigatorio, row, dado.CaracteGrupo.Obrigatorio);
    PAtribuiCelula(ColCaracteristica, row, dado.CaracteGrupo.NomeCaracte);
    PAtribuiCelula(ColValor, row, dado.Descricao);
    PAtribuiMarcada(ColAtivo, row, dado.Ativo);
    PAtribuiCelulaOculta(OcultaCodigo, row, dado.CodCaracteGrupo);
    PAtribuiCelulaOculta(OcultaCodigoValor, row, dado.CodDadoCaracteGrupo);
}

void TGerenciadorGridCaracteGrupo::PLeGrid(TListaEComDadoCaracteGrupo &lista) const
{
    lista.PLimpa();
    for (int r = FPrimeiraLinha(); r <= FUltimaLinha(); ++r) {
        TEComDadoCaracteGrupo d;
        d.CodProd = CodProd;
        d.CodCaracteGrupo = FCelulaOculta(OcultaCodigo, r);
        d.CodDadoCaracteGrupo = FCelulaOculta(OcultaCodigoValor, r);
        d.Descricao = FCelula(ColValor, r);
        d.Ativo = FCelulaMarcada(ColAtivo, r);
        d.CaracteGrupo.CodGrupo = CodGrupo;
        d.CaracteGrupo.CodCaracteGrupo = d.CodCaracteGrupo;
        d.CaracteGrupo.Obrigatorio = FCelulaMarcada(ColObrigatorio, r);
        d.CaracteGrupo.NomeCaracte = FCelula(ColCaracteristica, r);
        d.TemDados = !d.CodDadoCaracteGrupo.trimmed().isEmpty();
        lista.PAdiciona(std::move(d));
    }
}

bool TGerenciadorGridCaracteGrupo::FSelecionaCaracteristica(QString &codigo)
{
    codigo.clear();
    if (!DmCaracteGrupo)
        return false;
    auto *dlg = new TFDlgPesq(Grid()->window());
    dlg->PPesquisa(DmCaracteGrupo->conexao(), QStringLiteral("Tipo da Característica a Incluir"), codigo,
                   CodGrupo, QString(), QStringLiteral("CodCaracteGrupo"),
                   TDmEComCaracteGrupo::FSQLCaracteristicasGrupo());
    Grid()->setFocus();
    return !codigo.trimmed().isEmpty();
}

void TGerenciadorGridCaracteGrupo::PIncluiCaracteristica(const QString &codigo)
{
    TEComCaracteGrupo c;
    DmCaracteGrupo->PCarregaCaracteristica(codigo, c);
    TEComDadoCaracteGrupo d;
    d.CodCaracteGrupo = c.CodCaracteGrupo;
    d.CaracteGrupo = c;
    d.Ativo = true;
    const int row = FUltimaLinha();
    PMostraItem(row, d);
    PSelecionaCelula(ColValor, row);
}

void TGerenciadorGridCaracteGrupo::PIncluiLinha()
{
    QString codigo;
    if (!FSelecionaCaracteristica(codigo))
        return;
    TGerenciadorStringGrid::PIncluiLinha();
    if (FLinhaVazia(FUltimaLinha()))
        PIncluiCaracteristica(codigo);
}

void TGerenciadorGridCaracteGrupo::PCarregaItensCombo(int, int row, QStringList &itens)
{
    itens.clear();
    const QString codigo = FCelulaOculta(OcultaCodigo, row);
    if (DmCaracteGrupo && !codigo.trimmed().isEmpty())
        DmCaracteGrupo->PCarregaValores(codigo, itens);
}

bool TGerenciadorGridCaracteGrupo::FLinhaVazia(int row) const
{
    return FCelula(ColCaracteristica, row).trimmed().isEmpty() &&
           FCelula(ColValor, row).trimmed().isEmpty() && !FCelulaMarcada(ColAtivo, row) &&
           FCelulaOculta(OcultaCodigo, row).trimmed().isEmpty() &&
           FCelulaOculta(OcultaCodigoValor, row).trimmed().isEmpty();
}

bool TGerenciadorGridCaracteGrupo::FValidaCelula(int col, int row)
{
    if (FLinhaVazia(row)) {
        // An empty row is filled by choosing its characteristic.
        QString codigo;
        if (FSelecionaCaracteristica(codigo)) {
            PIncluiCaracteristica(codigo);
        }
        return false;
    }
    const bool obrigatoria = FCelulaMarcada(ColObrigatorio, row);
    if (col == ColValor) {
        const QString valor = FCelula(ColValor, row).trimmed().toUpper();
        PAtribuiCelula(ColValor, row, valor);
        if ((obrigatoria || FCelulaMarcada(ColAtivo, row)) && !FValidaPreenchido(col, row))
            return false;
        if (!FValidaTamanho(col, row, 128))
            return false;
        if (valor.isEmpty())
            return true;
        if (!DmCaracteGrupo || !DmCaracteGrupo->FValorValido(FCelulaOculta(OcultaCodigo, row), valor)) {
            PAviso(QStringLiteral("Valor inválido para esta característica."), col, row);
            return false;
        }
        return true;
    }
    if (col == ColAtivo && obrigatoria && !FCelulaMarcada(ColAtivo, row)) {
        PAtribuiMarcada(ColAtivo, row, true);
        PAviso(QStringLiteral("Características obrigatórias não podem ser desativadas."), col, row);
        return false;
    }
    return true;
}

bool TGerenciadorGridCaracteGrupo::FValidaLinha(int row)
{
    if (row < 0)
        row = FLinhaCorrente();
    if (!TGerenciadorStringGrid::FValidaLinha(row))
        return false;
    const QString codigo = FCelulaOculta(OcultaCodigo, row);
    const QString valor = FCelula(ColValor, row).trimmed();
    for (int r = FPrimeiraLinha(); r < row; ++r)
        if (FCelulaOculta(OcultaCodigo, r) == codigo && FCelula(ColValor, r).trimmed() == valor) {
            PAviso(QStringLiteral("A característica da linha %1 é exatamente igual à da linha %2.")
                       .arg(row)
                       .arg(r),
                   ColValor, row);
            return false;
        }
    return true;
}

TGerenciadorGridSKU::TGerenciadorGridSKU(QTableWidget *grid) : TGerenciadorStringGrid(grid)
{
    PInicia();
    grid->setColumnWidth(ColTipo - 1, 45);
    grid->setColumnWidth(ColCodigo - 1, 60);
    grid->setColumnWidth(ColCodigoPai - 1, 75);
    grid->setColumnWidth(ColReferencia - 1, 170);
    grid->setColumnWidth(ColPreco - 1, 75);
    for (int c = ColPrimeiraCaracteristica; c < ColStatus; ++c)
        grid->setColumnWidth(c - 1, 80);
    grid->setColumnWidth(ColStatus - 1, 50);
}

void TGerenciadorGridSKU::PConfiguraGrid()
{
    Titulos = {QString(),
               QStringLiteral("Tipo"),
               QStringLiteral("Código"),
               QStringLiteral("Código Pai"),
               QStringLiteral("Referência E-Commerce"),
               QStringLiteral("Preço")};
    for (int i = 0; i < TInformacaoSKU::QuantidadeCaracteristicas; ++i)
        Titulos << TInformacaoSKU::tituloCaracteristica(i);
    Titulos << QStringLiteral("Status");
    PAtribuiColunaEditavel(ColTipo, false);
    PAtribuiColunaEditavel(ColCodigo, false);
    PAtribuiColunaEditavel(ColCodigoPai, false);
    PAtribuiAlinhamentoDireita(ColPreco, true);
    PAtribuiTipoColuna(ColStatus, TTipoColunaStringGrid::cgdCheck);
    PermiteIncluirLinhas = true;
    PermiteExcluirLinhas = true;
}

void TGerenciadorGridSKU::PMostraLista(const TListaInformacaoSKU &lista)
{
    PLimpaGrid();
    m_linhaProduto = -1;
    Grid()->setRowCount(lista.FQuantidade() + 1);
    for (int i = 0; i < lista.FQuantidade(); ++i) {
        const TInformacaoSKU &s = lista.FSKU(i);
        const int r = i + 1;
        PAtribuiCelula(ColTipo, r, s.TemPai ? QStringLiteral("Filho") : QStringLiteral("Pai"));
        PAtribuiCelula(ColCodigo, r, s.CodProd);
        PAtribuiCelula(ColCodigoPai, r, s.CodProdPai);
        PAtribuiCelula(ColReferencia, r, s.RefFabricante);
        PAtribuiCelula(ColPreco, r, shell::formataMascara(MascaraPreco, s.PrecoPor));
        for (int k = 0; k < TInformacaoSKU::QuantidadeCaracteristicas; ++k)
            PAtribuiCelula(ColPrimeiraCaracteristica + k, r, s.caracteristica(k));
        PAtribuiMarcada(ColStatus, r, s.Ativo);
    }
    PSelecionaCelula(ColReferencia, FPrimeiraLinha());
}

void TGerenciadorGridSKU::PLeGrid(TListaInformacaoSKU &lista)
{
    for (int r = FPrimeiraLinha(); r <= FUltimaLinha(); ++r) {
        if (FLinhaVazia(r))
            continue;
        const QString codigo = FCelula(ColCodigo, r).trimmed();
        TInformacaoSKU *s = nullptr;
        if (!codigo.isEmpty() && codigo != TInformacaoSKU::codigoNovo())
            s = lista.FLocalizaSKU(codigo);
        if (!s) {
            TInformacaoSKU novo;
            novo.CodProd = codigo.isEmpty() ? TInformacaoSKU::codigoNovo() : codigo;
            s = &lista.PAdiciona(std::move(novo));
        }
        s->TemPai = !FCelula(ColTipo, r).trimmed().startsWith(u'P', Qt::CaseInsensitive);
        s->CodProd = codigo.isEmpty() ? TInformacaoSKU::codigoNovo() : codigo;
        s->CodProdPai = FCelula(ColCodigoPai, r).trimmed();
        s->RefFabricante = FCelula(ColReferencia, r).trimmed();
        s->PrecoPor = FValorDigitado(FCelula(ColPreco, r), 2);
        for (int k = 0; k < TInformacaoSKU::QuantidadeCaracteristicas; ++k)
            s->caracteristica(k) = FCelula(ColPrimeiraCaracteristica + k, r).trimmed();
        s->Ativo = FCelulaMarcada(ColStatus, r);
    }
}

int TGerenciadorGridSKU::FLinhaProduto()
{
    if (CodProd.trimmed().isEmpty())
        return -1;
    if (m_linhaProduto >= FPrimeiraLinha() && m_linhaProduto <= FUltimaLinha() &&
        FCelula(ColCodigo, m_linhaProduto).trimmed() == CodProd)
        return m_linhaProduto;
    m_linhaProduto = -1;
    for (int r = FPrimeiraLinha(); r <= FUltimaLinha(); ++r)
        if (FCelula(ColCodigo, r).trimmed() == CodProd) {
            m_linhaProduto = r;
            break;
        }
    return m_linhaProduto;
}

bool TGerenciadorGridSKU::FSKUAtivo()
{
    const int r = FLinhaProduto();
    return r > 0 && FCelulaMarcada(ColStatus, r);
}

Decimal TGerenciadorGridSKU::FPrecoProduto()
{
    const int r = FLinhaProduto();
    return r > 0 ? FValorDigitado(FCelula(ColPreco, r), 2) : Decimal();
}

QString TGerenciadorGridSKU::PRetornaReferencia()
{
    const int r = FLinhaProduto();
    return r > 0 ? FCelula(ColReferencia, r) : QString();
}

void TGerenciadorGridSKU::PAtribuiAtivo(bool valor)
{
    if (const int r = FLinhaProduto(); r > 0)
        PAtribuiMarcada(ColStatus, r, valor);
}

void TGerenciadorGridSKU::PAtribuiPreco(const Decimal &valor)
{
    if (const int r = FLinhaProduto(); r > 0)
        PAtribuiCelula(ColPreco, r, shell::formataMascara(MascaraPreco, valor));
}

void TGerenciadorGridSKU::PAtribuiReferencia(const QString &ref)
{
    if (const int r = FLinhaProduto(); r > 0)
        PAtribuiCelula(ColReferencia, r, ref);
}

bool TGerenciadorGridSKU::FLinhaVazia(int row) const
{
    for (int c = ColReferencia; c < ColStatus; ++c)
        if (!FCelula(c, row).trimmed().isEmpty())
            return false;
    return true;
}

bool TGerenciadorGridSKU::FPodeExcluirLinha(int row)
{
    const QString codigo = FCelula(ColCodigo, row).trimmed();
    if (codigo.isEmpty() || codigo == TInformacaoSKU::codigoNovo())
        return true;
    PAviso(QStringLiteral("Não é possível excluir um SKU já gravado. Experimente desativá-lo."),
           ColReferencia, row);
    return false;
}

bool TGerenciadorGridSKU::FProximaColunaEditavel(int col)
{
    if (col < 0)
        col = FColunaCorrente();
    const int row = FLinhaCorrente();
    for (int c = col + 1; c < FNumeroColunas(); ++c) {
        if (!FColunaEditavel(c))
            continue;
        // A child varies only what its parent has.
        if (ehFilho(row) && c >= ColPrimeiraCaracteristica && c < ColStatus &&
            FCelula(c, FPrimeiraLinha()).trimmed().isEmpty())
            continue;
        PSelecionaCelula(c, row);
        return true;
    }
    return false;
}

bool TGerenciadorGridSKU::FValidaCelula(int col, int row)
{
    const int cabeca = FPrimeiraLinha();
    if (col == ColReferencia) {
        if (!FValidaPreenchido(col, row))
            return false;
        const QString ref = FCelula(col, row).trimmed().toUpper();
        PAtribuiCelula(col, row, ref);
        for (int r = cabeca; r < row; ++r)
            if (FCelula(col, r).trimmed().compare(ref, Qt::CaseInsensitive) == 0) {
                PAviso(QStringLiteral("A referência da linha %1 está igual à da linha %2.").arg(row).arg(r),
                       col, row);
                return false;
            }
        if (FCelula(ColCodigo, row).trimmed().isEmpty() && FCelula(ColCodigoPai, row).trimmed().isEmpty() &&
            row != cabeca) {
            PAtribuiCelula(ColTipo, row, QStringLiteral("Filho"));
            PAtribuiCelula(ColCodigo, row, TInformacaoSKU::codigoNovo());
            PAtribuiCelula(ColCodigoPai, row, FCelula(ColCodigo, cabeca).trimmed());
            PAtribuiCelula(ColPreco, row, FCelula(ColPreco, cabeca));
            PAtribuiMarcada(ColStatus, row, true);
        }
        return true;
    }
    if (col == ColPreco) {
        if (FCelula(col, row).trimmed().isEmpty())
            PAtribuiCelula(col, row, FCelula(col, cabeca));
        return FValidaPreenchido(col, row) && FValidaNumero(col, row, MascaraPreco) &&
               FValidaNaoNegativo(col, row);
    }
    if (col >= ColPrimeiraCaracteristica && col < ColStatus) {
        if (!FValidaTamanho(col, row, 50))
            return false;
        if (!ehFilho(row))
            return true;
        const QString valor = FCelula(col, row).trimmed();
        const QString doPai = FCelula(col, cabeca).trimmed();
        if (!valor.isEmpty() && doPai.isEmpty()) {
            PAviso(QStringLiteral(
                       "O valor de %1 não está preenchido no produto pai, não podendo, portanto, ser usado "
                       "nos filhos.")
                       .arg(Titulos.value(col)),
                   col, row);
            return false;
        }
        PAtribuiCelula(col, row, (valor.isEmpty() ? doPai : valor).toUpper());
        return true;
    }
    return true;
}

bool TGerenciadorGridSKU::FValidaLinha(int row)
{
    if (row < 0)
        row = FLinhaCorrente();
    if (!TGerenciadorStringGrid::FValidaLinha(row))
        return false;
    int preenchidas = 0;
    for (int c = ColPrimeiraCaracteristica; c < ColStatus; ++c)
        if (!FCelula(c, row).trimmed().isEmpty())
            ++preenchidas;
    if (preenchidas > 5) {
        PAviso(
            QStringLiteral(
                "Não é permitido preencher mais de 5 características de SKU por linha. Foram preenchidas %1.")
                .arg(preenchidas),
            ColReferencia, row);
        return false;
    }
    for (int r = FPrimeiraLinha(); r < row; ++r) {
        bool iguais = true;
        for (int c = ColPrimeiraCaracteristica; c < ColStatus && iguais; ++c)
            // Children are kept in capitals and the head row as typed: "Lisa" and "LISA" are one.
            iguais = FCelula(c, r).trimmed().compare(FCelula(c, row).trimmed(), Qt::CaseInsensitive) == 0;
        if (iguais) {
            PAviso(QStringLiteral(
                       "As características de SKU da linha %1 linha são exatamente iguais às da linha %2.")
                       .arg(row)
                       .arg(r),
                   ColReferencia, row);
            return false;
        }
    }
    return true;
}

} // namespace produtos
