#pragma once
// The signature of a signed document, in the XML-Signature namespace. One set of classes serves the
// NF-e, the authorisation protocol and the cancellation reply.

#include "nfe/ligacao/Classes.h"

namespace nfe {

#define NFE_PROPS_TXMLCanonicalizationMethod(A, T, C, CN, L, I, TI) A(Algorithm)
NFE_ELEMENTO(TXMLCanonicalizationMethod, TXMLNode)

#define NFE_PROPS_TXMLSignatureMethod(A, T, C, CN, L, I, TI) A(Algorithm)
NFE_ELEMENTO(TXMLSignatureMethod, TXMLNode)

#define NFE_PROPS_TXMLDigestMethod(A, T, C, CN, L, I, TI) A(Algorithm)
NFE_ELEMENTO(TXMLDigestMethod, TXMLNode)

#define NFE_PROPS_TXMLTransformType(A, T, C, CN, L, I, TI) A(Algorithm) TI(XPath)
NFE_ELEMENTO(TXMLTransformType, TXMLTextList)

#define NFE_PROPS_TXMLTransformsType(A, T, C, CN, L, I, TI) I(Transform, TXMLTransformType)
NFE_ELEMENTO(TXMLTransformsType, TXMLElementList<TXMLTransformType>)

#define NFE_PROPS_TXMLReferenceType(A, T, C, CN, L, I, TI)                                                   \
    A(Id) A(URI) A(Type) C(Transforms, TXMLTransformsType) C(DigestMethod, TXMLDigestMethod) T(DigestValue)
NFE_ELEMENTO(TXMLReferenceType, TXMLNode)

#define NFE_PROPS_TXMLSignedInfoType(A, T, C, CN, L, I, TI)                                                  \
    A(Id)                                                                                                    \
    C(CanonicalizationMethod, TXMLCanonicalizationMethod)                                                    \
    C(SignatureMethod, TXMLSignatureMethod) C(Reference, TXMLReferenceType)
NFE_ELEMENTO(TXMLSignedInfoType, TXMLNode)

// The signature value is the element's own text (`Text()`).
#define NFE_PROPS_TXMLSignatureValueType(A, T, C, CN, L, I, TI) A(Id)
NFE_ELEMENTO(TXMLSignatureValueType, TXMLNode)

#define NFE_PROPS_TXMLX509DataType(A, T, C, CN, L, I, TI) T(X509Certificate)
NFE_ELEMENTO(TXMLX509DataType, TXMLNode)

#define NFE_PROPS_TXMLKeyInfoType(A, T, C, CN, L, I, TI) A(Id) C(X509Data, TXMLX509DataType)
NFE_ELEMENTO(TXMLKeyInfoType, TXMLNode)

#define NFE_PROPS_TXMLSignatureType(A, T, C, CN, L, I, TI)                                                   \
    A(Id)                                                                                                    \
    C(SignedInfo, TXMLSignedInfoType) C(SignatureValue, TXMLSignatureValueType) C(KeyInfo, TXMLKeyInfoType)
NFE_ELEMENTO(TXMLSignatureType, TXMLNode)

// A signed element's `Signature`: looked up and registered in the XML-Signature namespace.
#define NFE_ASSINATURA(CN) CN(Signature, TXMLSignatureType, kNamespaceAssinatura)

} // namespace nfe
